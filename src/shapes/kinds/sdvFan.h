#pragma once
// What the flat polygon and the ground disc share: a triangle fan whose
// vertex 0 is the centre and vertices 1 ... n-1 the rim in fan order. Triangle
// s joins the centre, rim point s and the next one (the last closes on rim
// point 1); the triangles past the middle are laid out with the reversed
// winding. Every normal is +Y, and the mesh bounds enclose the fan.

#include "shapes/sdvShape.h"

class sdvFan : public sdvShape {
public:
    int count = 0;                // base points, centre included
    char axisLetter;
    std::string mat;
    long double half;             // stored, never used
    int height;                   // stored, never used
    int delta;                    // stored, never used
    bool texPerFace = false;      // never read
    int texRepeat = 1;            // stored, never used
    int triangles = 0;            // fan triangles, written by create

    void setMat(std::string material);
    void setHeight(int h);
    void setDelta(int d);
    void setTexRepeat(int repeat);
    // Point 0 is the centre, the others the rim in fan order. Returns the count.
    int setBaseManually(std::vector<PlimoVector4> points);

    void load(std::string path, int size, const char* order) override;

    // The slots of a fan of n vertices, three per triangle, and the vertex
    // index behind one of them.
    static std::size_t slotCount(std::size_t n);
    static std::size_t slotVertex(std::size_t slot, std::size_t n);
    // Triangles of a fan of n vertices: n - 1, none below 2 vertices.
    static int triangleCount(std::size_t n) { return n < 2 ? 0 : static_cast<int>(n - 1); }

protected:
    sdvFan(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale,
           std::string kindName);

    // Sizes the engine vertices to the slots of the render positions and lays
    // the positions out in them with the +Y normal.
    void layOutSlots();
    // The mesh of draw: one index per slot, bounds around the slots.
    void buildFanMesh(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager);
    // The rewrite of redraw: slot positions again, texture coordinates kept.
    void rewriteSlots();

private:
    void writeSlotPositions(const VertexSink& sink);
};
