#pragma once
// A model read from a mesh text file (see sdvMeshTextFile.h): one engine
// vertex per face corner, with the file's corner normals and texture
// coordinates. The model is scaled so that its largest coordinate becomes
// scale * mu world units, and each vertex is placed by single-axis boosts in
// the load order. It has no base polygon: placement letters up to the axis
// letter rebuild it from its file vertices and so do not move it.

#include "shapes/sdvShape.h"

class sdvExternal : public sdvShape {
public:
    sdvExternal(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale);

    char axisLetter;              // never read
    std::string mat;
    long double half;             // stored, never used
    int height;                   // stored, never used
    int delta;                    // stored, never used
    bool texPerFace = false;      // never used
    int texRepeat = 1;            // never used
    unsigned int total = 0;       // indices, written by create
    long double modelScale = 0;   // scale argument of load times mu
    long double modelExtent = 0;  // largest absolute coordinate of the file vertices
    char order[3] = {'x', 'y', 'z'};

    void setMat(std::string material);

    // Reads "<bundle>/Contents/MacOS/" + path; appends to the model's lists.
    void load(std::string path, int size, const char* order) override;
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

private:
    void writePositionsAndNormals(const VertexSink& sink);
};
