/*
 * Stands in for a real shape so that tests can choose its name, kind and points and watch what is
 * done to it. The constructor stores the points and creates the shape at once; draw then builds
 * the engine mesh from the projected vertices, and redraw rewrites that mesh's positions.
 */
#pragma once
// A minimal shape kind for tests of the base and the mesh manager: its vertices
// are its working base as given, and it draws one engine vertex per current
// vertex through the base's projection helpers.

#include "shapes/sdvShape.h"

#include <string>
#include <vector>

class ProbeShape : public sdvShape {
public:
    explicit ProbeShape(std::string shapeName, std::vector<PlimoVector4> klein = {PlimoVector4(0, 0, 0)},
                        std::string kind = "sdvExtrude")
    {
        name = std::move(shapeName);
        typeName = std::move(kind);
        workingBase = std::move(klein);
        baseInWorldUnits = false;
        // A virtual call inside a constructor runs this class's own create, so creates is already
        // 1 when a test gets the probe.
        create();
    }

    ~ProbeShape() override
    {
        if (deleteLog)
            deleteLog->push_back(name);
    }

    // Both logs belong to the test and must outlive the probe; null means nothing is logged.
    std::vector<std::string>* destroyLog = nullptr;
    std::vector<std::string>* deleteLog = nullptr;
    int creates = 0;
    int redraws = 0;

    void load(std::string, int, const char*) override {}
    void create() override
    {
        ++creates;
        generatedVertices = workingBase;
        currentVertices = workingBase;
        vertexCount = static_cast<int>(workingBase.size());
    }
    void draw(Ogre::SceneNode* parentNode, Ogre::SceneManager* sceneManager) override
    {
        drawn = true;
        // Projection comes first, because the outline, the buffer and the triangles are all sized
        // by renderPositions.
        projectCurrentVertices(true);
        updateCollisionOutline(renderPositions.size());
        fill();
        std::vector<std::uint32_t> triangles;
        // Only whole groups of three make a triangle: five points give one, and a single point
        // gives none.
        for (std::uint32_t i = 0; i + 2 < renderPositions.size(); i += 3)
            triangles.insert(triangles.end(), {i, i + 1, i + 2});
        buildEngineMesh(parentNode, sceneManager, "BaseWhite", triangles);
    }
    void redraw(bool depthMode) override
    {
        ++redraws;
        projectCurrentVertices(depthMode);
        updateCollisionOutline(renderPositions.size());
        const MovingStreamLock sink(*this);
        // The existing buffer sets the count: surplus render positions are dropped, and engine
        // vertices without one go to the origin.
        for (std::size_t i = 0; i < sink.size(); ++i)
            sink.position(i, i < renderPositions.size() ? renderPositions[i] : Ogre::Vector4(0, 0, 0, 1));
    }
    void destroy(Ogre::SceneManager* sceneManager) override
    {
        // Logged before the base class tears down the engine objects, so the log shows the order
        // of the calls.
        if (destroyLog)
            destroyLog->push_back(name);
        sdvShape::destroy(sceneManager);
    }

private:
    void fill()
    {
        resizeEngineVertices(renderPositions.size());
        const VertexSink sink = drawingSink();
        for (std::size_t i = 0; i < renderPositions.size(); ++i)
            sink.position(i, renderPositions[i]);
    }
};
