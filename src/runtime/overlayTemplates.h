#pragma once
// The overlay templates of the runtime's screens, made in code. (A template
// read from a script makes its children global elements under their bare
// names, so a template whose child bears the name of its own instance could
// not be instanced.) Each template is a "Panel" whose children carry the
// names the runtime looks up: instance name + "/" + child name.
//
//   sdv/BeforeLoader   allBeforeLoader / allBeforeLoader128 (animated)
//   sdv/TopAnuncio     allTopAnuncio / allTopAnuncioText
//   sdv/MiddleAnuncio  allMiddleAnuncio / allMiddleAnuncioText
//   sdv/cornerAnuncio  allcornerAnuncio / cornerAnuncioText
//   sdv/heightOver     allheightOver / allheightOverText
//   sdv/BeforeStart    allBeforeStart
//   sdv/RoverVision    allRoverVision
//   sdv/CamaroVision   allCamaroVision
//   SDV/ficha          allSDVFicha

// The font of every text of the runtime.
inline constexpr const char* kRuntimeFont = "StarWars";

// Makes the templates once; later calls do nothing. Needs the overlay
// system; materials are looked up when an instance is made.
void createRuntimeOverlayTemplates();

// The next frame of the loader's picture of frameCount frames: wraps to 0
// after the last one (a picture of one frame stays on frame 0).
int nextLoaderFrame(int frame, unsigned frameCount);
