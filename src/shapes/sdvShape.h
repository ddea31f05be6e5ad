#pragma once
// The base of every shape: the hyperbolic vertex lists of one object of the
// world, the engine objects that show it, the placement moves used while a
// world is built and the per-frame operations the mesh manager drives.
//
// A kind supplies create() (how the vertices are generated) and draw()/redraw()
// (how they become an engine mesh); the projection into render positions and
// the engine mesh plumbing are shared here as protected helpers, since every
// kind projects the same way.
//
// Calling order: kind constructor; setters and the base polygon; create();
// placement moves (translate, originRotate); draw(); sdvMeshManager::add();
// then every world frame prepareForWorking(), update(), multiplyByMatrix()
// (multiplyByMatrixCummulative() for shapes with an agent), prepareForRendering();
// destroy() at world teardown.
//
// The per-frame operations do not touch the vertices at once: they record the
// transform the frame owes them (one matrix, composed, applied either to the
// rest vertices or to the current ones). The projection of prepareForRendering
// applies it on the way, vertex by vertex, and vertices() applies it for any
// other reader. Every other operation settles the owed work first.

#include "geometry/PlimoVector4.h"
#include "geometry/sdvMatrix4.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
class SubMesh;
}

class LeftProducts;
class VrnEnemyAI;

class sdvShape {
public:
    // Render positions longer than this are cut back to it.
    static constexpr float kRenderCut = 200.0f;
    // Floats per engine vertex: position (3), normal (3), texture coordinates (2).
    static constexpr std::size_t kFloatsPerVertex = 8;

    // How the mesh manager carries the shape with the viewer: the view matrix,
    // the floor matrix (the ground disc) or the rover matrix. Set by
    // sdvMeshManager::add from the kind and the name.
    enum class ViewerMotion : unsigned char { view, floor, rover };

    sdvShape();
    virtual ~sdvShape();
    sdvShape(const sdvShape&) = delete;
    sdvShape& operator=(const sdvShape&) = delete;

    // ---- Data ------------------------------------------------------------
    std::vector<PlimoVector4> basePolygon;       // as given to setBaseManually, world units
    std::vector<PlimoVector4> workingBase;       // converted to Klein by the first create()
    std::vector<PlimoVector4> generatedVertices; // what create() built
    std::vector<PlimoVector4> currentVertices;   // as placed now; what gets projected
    std::vector<PlimoVector4> restVertices;      // captured once; every frame starts from it
    std::vector<Ogre::Vector4> renderPositions;  // one (x, y, z, 1) per current vertex
    std::vector<Ogre::Vector4> collisionOutline; // first ring's render positions (axis 'y')
    // Code outside the shape's own drawing reads these two through
    // shownPositions() and shownOutline(), never through the fields.
    bool isCollide = true;
    int vertexCount = 0;
    long double renderScale = 10;
    Ogre::SceneNode* sceneNode = nullptr;        // made by draw()
    Ogre::Entity* entity = nullptr;              // made by draw(), bears the shape's name
    std::string name;
    std::string typeName;
    std::string interactFile = "SDV-NOINTERACTION";
    char axis = 'y';
    bool baseInWorldUnits = true;
    bool drawn = false;
    unsigned int queryFlags = 16;
    Ogre::HardwareVertexBufferSharedPtr vertexBuffer;
    Ogre::MeshPtr mesh;
    Ogre::SubMesh* subMesh = nullptr;
    bool centreCulling = false;                  // nothing switches it on
    PlimoVector4 opCenter;
    long double cullingRadius = 0.9977L;
    // Imported models only.
    std::vector<PlimoVector4> fileVertices;      // moved with the current vertices
    std::vector<PlimoVector4> modelVertices;
    std::vector<std::uint32_t> indexList;        // wide enough for any vertex count
    std::vector<PlimoVector4> cornerNormals;
    std::vector<PlimoVector4> textureVertices;
    std::vector<PlimoVector4> cornerTexCoords;
    std::vector<int> faceVertexIndices;
    bool registered = true;                      // written by sdvMeshManager::add, read by nothing
    VrnEnemyAI* ai = nullptr;                    // owned
    std::vector<PlimoVector4> savedCurrentVertices; // zero pose for returnZero()
    std::vector<PlimoVector4> savedFileVertices;
    std::string questionFile;                    // dialog of the question-mark pointer
    ViewerMotion viewerMotion = ViewerMotion::view;

    // The engine vertices as draw() lays them out (kFloatsPerVertex floats a
    // vertex) before the mesh is built from them. Redraws write the vertex
    // buffer directly and leave this as draw() left it.
    std::vector<float> engineVertices;

    // ---- Virtual operations ---------------------------------------------
    virtual void load(std::string path, int size, const char* order) = 0;
    virtual void create() = 0;
    virtual void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) = 0;
    virtual void redraw(bool depthMode) = 0;
    virtual void trMove(PlimoVector4 v, std::string order, bool redrawAfter);
    virtual void translateMove(PlimoVector4 v, std::string order, bool redrawAfter);
    virtual void translate(PlimoVector4 v, std::string order);
    virtual void translateOrig(PlimoVector4 v, std::string order);
    virtual void multiplyByMatrixCummulative(const sdvMatrix4& m);
    // multiplyByMatrixCummulative(products.left()), the product taken from
    // products, which multiplies each distinct owed matrix once.
    void multiplyByShared(LeftProducts& products);
    virtual void prepareForRendering(bool depthMode);
    // The frame's prepareForRendering of every shape, in order, where the
    // kinds that compute their redraw alone (below) do that computing on a
    // few threads at once, their buffers locked and unlocked on this one.
    static void prepareAllForRendering(const std::vector<sdvShape*>& shapes, bool depthMode);
    virtual void prepareForWorking();
    virtual void translate(Ogre::Vector4 v, std::string order);
    virtual void translate(Ogre::Vector3 v, std::string order);
    virtual void multiplyByMatrix(const sdvMatrix4& m);
    virtual void rotate(PlimoVector4 axisPoint, long double degrees);
    virtual void originRotate(PlimoVector4 axisPoint, long double degrees);
    virtual void originNodeRotate(PlimoVector4 axisPoint, long double degrees);
    virtual void inverseOrder();
    virtual bool checkInverseOrder();
    virtual void destroy(Ogre::SceneManager* sceneManager);

    // ---- Setters and agent ----------------------------------------------
    sdvShape* setEntflag(unsigned int flags);
    sdvShape* setIsCollide(bool value);
    void setInteractFile(std::string file);
    sdvShape* setOpCenter(PlimoVector4 point, bool flag);
    void createAI();
    void update();
    void returnZero();

    // The current vertices with every transform the frame still owes them done.
    // Code outside the shape's own per-frame path reads (and edits) the
    // vertices through this, never through the field.
    std::vector<PlimoVector4>& vertices();

    // A whole-world motion of a build moves every registered shape, often
    // many times between two frames, and the frame's own redraw rewrites what
    // a redraw writes anyway. So the motion leaves the redraw owed, and it is
    // done once: by the frame's prepareForRendering, or by the first reader
    // before it. These are the motions of sdvMeshManager::moveAll and
    // originRotateAll: the vertices come out as translateMove(v, order, true)
    // and originRotate leave them, the redraw (with the depth factor) owed.
    void translateMoveWithWorld(const PlimoVector4& v, const std::string& order);
    void originRotateWithWorld(const PlimoVector4& axisPoint, long double degrees);
    // Does the owed redraw, if any. Anyone reading the engine buffers outside
    // the frame's path calls this first.
    void settleRedraw();
    // The render positions and the collision outline, the owed redraw done.
    const std::vector<Ogre::Vector4>& shownPositions()
    {
        settleRedraw();
        return renderPositions;
    }
    const std::vector<Ogre::Vector4>& shownOutline()
    {
        settleRedraw();
        return collisionOutline;
    }
    bool owesRedraw() const { return redrawOwed; }

    // ---- Shared helpers -------------------------------------------------
    // The letters x, y, z in the order of a move: the first three characters of
    // order when they hold all three letters, else "zxy".
    static std::string letterSequence(const std::string& order);

    // The render position of a Klein point (w = 1): times its hyperbolic
    // distance from the origin when depthFactor, times renderScale, cut back to
    // length kRenderCut. A point on or outside the unit ball that takes the
    // factor lies at infinite distance: it goes to its direction times
    // kRenderCut, or stays at the origin when it has no direction.
    static Ogre::Vector4 renderPosition(const PlimoVector4& klein, bool depthFactor, long double renderScale);

    // Engine names.
    // The engine's names of this shape's mesh, entity and node: the shape's
    // name, or a suffixed copy of it when another shape held the name first.
    std::string engineName;
    const std::string& entityName() const { return engineName.empty() ? name : engineName; }
    std::string meshName() const { return entityName() + ".mesh"; }
    std::string nodeName() const { return entityName() + "Node"; }

protected:
    // Refills the render positions from the current vertices: from the owed
    // work on the way when the frame owes any (it stays owed for vertices()),
    // else from the vertices themselves, brought to w = 1 in place.
    void projectCurrentVertices(bool depthFactor);
    // When isCollide: empties the outline and, for axis 'y', fills it with the
    // first ringSize render positions. Left alone otherwise.
    void updateCollisionOutline(std::size_t ringSize);

    // Where a kind writes engine positions and normals: engineVertices while
    // it draws, the locked vertex buffer while it redraws. Vertex i starts at
    // floats i * stride. A sink that takes no normals (a redraw of a shape
    // whose material reads none) leaves the normals in place: normal() does
    // nothing, and a kind that works its normals out skips that work.
    class VertexSink {
    public:
        VertexSink(float* base, std::size_t stride, std::size_t count, bool normals = true)
            : base_(base), stride_(stride), count_(count), normals_(normals)
        {
        }
        std::size_t size() const { return count_; }
        bool takesNormals() const { return normals_; }
        float* at(std::size_t i) const { return base_ + i * stride_; }
        void position(std::size_t i, float x, float y, float z) const
        {
            float* v = at(i);
            v[0] = x;
            v[1] = y;
            v[2] = z;
        }
        void position(std::size_t i, const Ogre::Vector4& p) const { position(i, p.x, p.y, p.z); }
        // Collapses vertex i to the origin: a vertex the kind has no
        // position for.
        void clear(std::size_t i) const
        {
            position(i, 0, 0, 0);
            normal(i, Ogre::Vector3::ZERO);
            cleared_ = true;
        }
        bool clearedAny() const { return cleared_; }
        void normal(std::size_t i, const Ogre::Vector3& n) const
        {
            if (!normals_)
                return;
            float* v = at(i) + 3;
            v[0] = n.x;
            v[1] = n.y;
            v[2] = n.z;
        }

    private:
        float* base_;
        std::size_t stride_;
        std::size_t count_;
        bool normals_;
        mutable bool cleared_ = false;
    };

    // The vertex buffer locked for one rewrite of its positions and, when the
    // entity's material reads them (materialNormals.h), its normals (the
    // texture coordinates stay), unlocked when this goes out of scope. The
    // material is asked at every redraw, so a shape whose material is set or
    // changed after it was drawn gets its normals from its next redraw on.
    // The rewrite stays in the buffer's copy in system memory, and the mesh
    // bounds are set around the render positions (every position a kind
    // writes is one of them, or the origin of a cleared vertex). The engine's
    // own copy takes it when a view is about to draw the shape, so a shape
    // that lies outside every view, or that a build moves many times between
    // two frames, is sent once or not at all. Empty when the shape has no
    // engine vertices.
    class MovingStreamLock : public VertexSink {
    public:
        explicit MovingStreamLock(sdvShape& shape);
        ~MovingStreamLock();
        MovingStreamLock(const MovingStreamLock&) = delete;
        MovingStreamLock& operator=(const MovingStreamLock&) = delete;
        // Works out the box the bounds will be, once the rewrite is done;
        // touches no engine object, so any thread may call it. Without it the
        // box is worked out when the lock goes.
        void measure();

    private:
        Ogre::HardwareVertexBuffer* buffer_;
        Ogre::MeshPtr mesh_;
        const std::vector<Ogre::Vector4>& positions_;
        bool measured_ = false, boxed_ = false;
        float low_[4], high_[4];
    };

    // A kind whose redraw() is computeRedraw() into a lock of its buffer
    // says so here. The frame then locks the buffer on its own thread, has
    // computeRedraw run on any thread (it may touch nothing but the shape and
    // the sink: no engine object, no shared state) and unlocks on its own
    // thread. A kind that overrides redraw() of such a kind says no.
    virtual bool computesRedrawAlone() const { return false; }
    virtual void computeRedraw(bool depthMode, const VertexSink& sink)
    {
        (void)depthMode;
        (void)sink;
    }

    // engineVertices at draw time.
    void resizeEngineVertices(std::size_t count) { engineVertices.assign(count * kFloatsPerVertex, 0.0f); }
    std::size_t engineVertexCount() const { return engineVertices.size() / kFloatsPerVertex; }
    VertexSink drawingSink() { return VertexSink(engineVertices.data(), kFloatsPerVertex, engineVertexCount()); }
    void setEngineTexCoord(std::size_t i, float u, float v)
    {
        float* t = &engineVertices[i * kFloatsPerVertex + 6];
        t[0] = u;
        t[1] = v;
    }

    // Builds the manual mesh "name.mesh" in group "Custom" (created when
    // absent) from engineVertices and the triangle list, with bounds around
    // its vertices and the material, then the entity (query flags, visibility
    // flags 1) and the child node "nameNode" of parent. Indices are 16-bit unless the vertex
    // count needs 32.
    void chooseEngineName(Ogre::SceneManager* sceneManager);
    void buildEngineMesh(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager, const std::string& material,
                         const std::vector<std::uint32_t>& triangles);

    // The owed per-frame work is moot: the kind has just rebuilt the current
    // vertices.
    void forgetOwedWork() { owedFrom = OwedFrom::nothing; }

    // translate and translateOrig: the letters up to the shape's axis letter
    // move the working base, which is then rebuilt by create(); the later
    // letters move the working base, carried and the file vertices. A drawn
    // shape is redrawn with the depth factor at the end.
    void translateRebuilding(const PlimoVector4& v, const std::string& order, std::vector<PlimoVector4>& carried);

    // The step of one letter of a move: false when the component is 0.
    static bool axisStep(char letter, const PlimoVector4& v, sdvMatrix4& step);
    static void applyTo(const sdvMatrix4& m, std::vector<PlimoVector4>& points);

private:
    // The current vertices are owedMatrix times the rest vertices (rest) or
    // times the current vertices (current), each brought to w = 1; nothing:
    // they are up to date. While rest is owed, currentVertices has the rest
    // vertices' length.
    enum class OwedFrom : unsigned char { nothing, rest, current };
    OwedFrom owedFrom = OwedFrom::nothing;
    sdvMatrix4 owedMatrix;
    bool redrawOwed = false;     // a whole-world motion moved the drawn shape since its last redraw

    // What prepareForRendering does before the redraw.
    void beforeRendering();
    // Every redraw the base asks for: whatever was owed is done by it.
    void redrawNow(bool depthMode)
    {
        redrawOwed = false;
        redraw(depthMode);
    }
    // What a whole-world motion does instead of its redraw: the one change a
    // redraw makes to the vertices themselves (the projection brings them to
    // w = 1 in place) is made at once, the rest is owed.
    void oweRedraw();
    void moveVertices(const PlimoVector4& v, const std::string& order);
    void turnVertices(const PlimoVector4& axisPoint, long double degrees);

    // Applies the owed work to currentVertices.
    void settle();
    // The first per-frame operation keeps the vertices as placed as the rest
    // vertices.
    void captureRestVertices();
    const std::vector<PlimoVector4>& owedSource() const
    {
        return owedFrom == OwedFrom::rest ? restVertices : currentVertices;
    }
};
