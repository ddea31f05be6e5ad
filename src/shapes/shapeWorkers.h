#pragma once
// A whole-world motion of a build moves every shape's points, and a frame
// redraws every extrusion, each shape on its own: the shapes are shared out
// among a few worker threads and the caller, which returns once every shape
// is done. Each shape's points are worked out exactly as one thread would;
// only the order in which the shapes are taken changes. The work may touch
// nothing but the shape it is given (no engine object, no shared state).

#include <cstddef>
#include <functional>
#include <vector>

class sdvShape;

// Calls work(shape) once for every shape, on the caller's thread alone when
// the shapes hold fewer than minPoints points together. An exception thrown
// by work reaches the caller once every shape has been taken (the first one
// thrown; the shapes after it may or may not have been worked on).
void forEachShapeAtOnce(const std::vector<sdvShape*>& shapes, const std::function<void(sdvShape&)>& work,
                        std::size_t minPoints = 1024);

// The same for work(0) to work(count - 1), whose items hold points points
// together.
void forEachAtOnce(std::size_t count, std::size_t points, const std::function<void(std::size_t)>& work,
                   std::size_t minPoints = 1024);
