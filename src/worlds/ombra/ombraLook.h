#pragma once
// The Ombra look, shared by the Ombra district, its earlier variant and the
// furnished room: the astray rain (seen before the sky is set), the Ombra sky
// at distance 60, the grey fog from 100 to 5000 and its flashes from 5 s on,
// at mu 0.24. Each builder sets its own name, walk factor, pose and rain
// details on top.

#include "runtime/sdvListener.h"

inline void setOmbraLook(sdvListener::WorldPrologue& prologue)
{
    prologue.rainName = "astrayPsys1";
    prologue.rainTemplate = "sdv/truaLluvia";
    prologue.rainNode = "gardenPsysN1";
    prologue.rainNodePosition = Ogre::Vector3(500, 600, 100);
    prologue.rainBeforeSky = true;
    prologue.skyMaterial = "Sondravela/pskyombra";
    prologue.skyDistance = 60;
    prologue.fogColour = Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1);
    prologue.fogDensity = 0;
    prologue.fogStart = 100;
    prologue.fogEnd = 5000;
    prologue.flashes = true;
    prologue.firstFlash = 5;
    prologue.mu = static_cast<long double>(0.24);
}
