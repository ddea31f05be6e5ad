#pragma once
// A hyperbolic prism: the base polygon repeated ring after ring, each ring the
// previous one carried by the same boost along the shape's axis, neighbouring
// rings joined by quads.

#include "shapes/sdvShape.h"

class sdvExtrude : public sdvShape {
public:
    sdvExtrude(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale);

    unsigned int count = 0;       // base points
    char axisLetter;              // read by create, draw and redraw
    std::string mat;              // material of the sub-mesh
    long double half;             // stored, never used
    int height;                   // whole height units
    long double fraction = 0;     // fractional part of the height
    int delta;                    // rings per height unit
    bool texPerFace = false;      // texture spans each side face
    int texRepeat = 1;            // repetitions along the whole height
    unsigned int total = 0;       // side triangles, written by create

    void setMat(std::string material);
    void setHeight(int h);
    sdvExtrude* setHeight(long double h);
    sdvExtrude* setHeight(double h);
    sdvExtrude* setDelta(int d);
    sdvExtrude* setTexPerFace(bool value);
    sdvExtrude* setTexRepeat(int repeat);
    sdvExtrude* setBaseManually(std::vector<PlimoVector4> points);

    void load(std::string path, int size, const char* order) override;
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

protected:
    bool computesRedrawAlone() const override { return true; }
    void computeRedraw(bool depthMode, const VertexSink& sink) override;
    // Appends one ring: the last count generated points carried by t.
    void appendRing(const sdvMatrix4& t);
    // Quad vertex positions and normals (when the sink takes them) from the
    // render positions, into every vertex of sink.
    void buildBandPositionsAndNormals(const VertexSink& sink);
    // Texture coordinates of the quads (draw only).
    void buildTexCoords();
    // Two triangles per quad of 4 engine vertices.
    std::vector<std::uint32_t> quadTriangles() const;
    // Engine vertices the bands need: 4 per quad.
    std::size_t quadVertexCount() const;

private:
    // The bands' vertices the render positions reach, with or without their
    // normals; returns how many were written.
    template <bool withNormals>
    std::size_t writeBands(const VertexSink& sink) const;
};
