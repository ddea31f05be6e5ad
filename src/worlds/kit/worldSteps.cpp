// The shared steps of the world builders: the world prologue, the plaza hexagon, the portal ring, the
// control-point grid, the ground disc, the agent set-up and the promoter.

#include "runtime/sdvListener.h"

#include "agents/VrnEnemyAI.h"
#include "agents/VrnStateMachine.h"
#include "agents/states/sdvStateFromZeroMovePromo.h"
#include "geometry/hyperbolic.h"
#include "geometry/printFlushed.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/particleTemplates.h"
#include "worlds/kit/skyBox.h"

#include <OgreCamera.h>
#include <OgreLogManager.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRoot.h>
#include <OgreQuaternion.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

// Applies a world's opening settings in an order chosen by the flags in p. Fields left empty or
// switched off keep what the previous world set. Steps that read mu, such as kitControlGrid and
// kitPromoter, must run after this one.
void sdvListener::kitPrologue(const WorldPrologue& p)
{
    if (p.namesWorld)
        worldName = p.worldName;
    if (p.rainLineAfterName)
        printFlushed("1psys1\n");
    if (p.namesWorld) {
        walkFactor = p.walkFactor;
        metresPerUnit = p.metresPerUnit;
    }

    // Held as lambdas so that the branches below can run the same two steps in either order.
    auto sky = [&] { kitSkyBox(p.skyMaterial, p.skyDistance); };
    auto rain = [&] { kitRain(p); };
    // rainLast wins over rainBeforeSky: the rain then waits until the end of the prologue, and
    // loaderAfterRain has no effect.
    if (p.rainLast) {
        sky();
    } else if (p.rainBeforeSky) {
        rain();
        if (p.loaderAfterRain)
            updateLoader();
        sky();
    } else {
        sky();
        rain();
        if (p.loaderAfterRain)
            updateLoader();
    }
    if (p.fog)
        sceneManager->setFog(p.fogMode, p.fogColour, p.fogDensity, p.fogStart, p.fogEnd);
    if (p.loaderAfterFog)
        updateLoader();
    if (p.flashes) {
        fogFlashes = true;
        fogFlashWait = p.firstFlash;
        fogFlashLeft = -1000;
    }
    if (!p.cardImage.empty())
        cardImage = p.cardImage;
    if (!p.mapImage.empty())
        mapImage = p.mapImage;
    wexmu::setmu(p.mu);
    // The unit is the runtime's, found on the first world frame: without it
    // the floor keeps its texture.
    if (!p.floorTextureName.empty() && floorTexture)
        floorTexture->setTextureName(p.floorTextureName, Ogre::TEX_TYPE_2D);
    if (p.placesCamera)
        kitHomeCamera(p.pose);
    if (p.rainLast)
        rain();
}

// A null pose reuses the stored homePose, so the call also serves to go back home. Without a
// camera on a node the pose is only stored.
void sdvListener::kitHomeCamera(const sdvPose* pose)
{
    if (pose)
        homePose = *pose;
    if (camera && camera->getParentSceneNode()) {
        Ogre::SceneNode* eye = camera->getParentSceneNode();
        // The position is set first because lookAt works out the direction from where the node
        // stands.
        eye->setPosition(homePose.first);
        eye->lookAt(homePose.second, Ogre::Node::TS_WORLD);
    }
    leaveHelicopterView();
}

void sdvListener::kitSkyBox(const std::string& material, float distance)
{
    if (!material.empty())
        kit::skyBox(sceneManager, material, distance, "world prologue");
}

void sdvListener::kitRain(const WorldPrologue& p)
{
    if (p.rainName.empty())
        return;
    auto line = [&](const char* text) {
        if (p.rainLines)
            printFlushed(text);
    };
    // With rainLineAfterName, kitPrologue has already printed this line.
    if (!p.rainLineAfterName)
        line("1psys1\n");
    // Creating a second system of the same name would throw, so rain that already exists is kept
    // as it is.
    if (sceneManager->hasParticleSystem(p.rainName))
        return;
    // A missing template makes the engine throw: say so and go on without rain.
    if (!kit::defineParticleTemplate(p.rainTemplate)) {
        std::printf("world prologue: no particle template \"%s\": no rain\n", p.rainTemplate.c_str());
        std::fflush(stdout);
        return;
    }
    Ogre::ParticleSystem* system = sceneManager->createParticleSystem(p.rainName, p.rainTemplate);
    // Only viewports whose visibility mask includes bit 0 show the rain.
    if (p.rainMainViewOnly)
        system->setVisibilityFlags(1);
    line("2psys1\n");
    // Other worlds create a node of this name too: a second creation would
    // throw, so an existing node is reused.
    Ogre::SceneNode* node =
        sceneManager->hasSceneNode(p.rainNode)
            ? sceneManager->getSceneNode(p.rainNode)
            : sceneManager->getRootSceneNode()->createChildSceneNode(p.rainNode, p.rainNodePosition,
                                                                      Ogre::Quaternion::IDENTITY);
    // The rain hangs on a child of its own. A reused parent keeps its position, as
    // rainNodePosition counts only when the node is created here.
    Ogre::SceneNode* holder = node->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    line("3psys1\n");
    holder->attachObject(system);
    holder->setVisible(true, true);
    line("4psys1\n");
}

// Overwrites both lists: H with six corners about 0.866 from the centre, converted coordinate by
// coordinate, and S with the same corners scaled by 0.6.
void sdvListener::kitPlazaHexagon(std::vector<PlimoVector4>& H, std::vector<PlimoVector4>& S, bool loaderUpdates)
{
    H = {PlimoVector4(-0.75f, 0, 0.433012L), PlimoVector4(-0.75f, 0, -0.433013L), PlimoVector4(0, 0, -0.866025L),
         PlimoVector4(0.75f, 0, -0.433012L), PlimoVector4(0.75f, 0, 0.433013L),  PlimoVector4(0, 0, 0.866025L)};
    S.clear();
    for (std::size_t i = 0; i < H.size(); ++i) {
        if (loaderUpdates)
            updateLoader();
        // Corners 2 and 5 lie on x = 0 and need no conversion in x.
        if (i != 2 && i != 5)
            H[i].x = signof(H[i].x) * sdvDistance2EDistance(H[i].x);
        H[i].z = signof(H[i].z) * sdvDistance2EDistance(H[i].z);
        S.push_back(H[i]);
        // Scaled after the conversion, so 0.6 is a ratio of converted coordinates, not of the
        // original distances.
        S[i] = S[i] * 0.6;
        std::cout << "realdistances not Tru barot   : (" << H[i].x << ", " << H[i].z << ") \n";
        std::cout << "realdistances barot   : (" << S[i].x << ", " << S[i].z << ") \n";
    }
    if (loaderUpdates)
        updateLoader();
}

// Each portal is placed at the same spot and registered, and the later turns carry it round the
// ring. The turns are not undone here: lastStep 5 with a stepAngle of 60 makes six turns, a full
// circle.
void sdvListener::kitPortalRing(const std::vector<int>& selection, PortalChooser chooser, long double z3,
                                int lastStep, long double stepAngle, bool takesNext, bool evenOnly)
{
    const std::vector<PlimoVector4> slab = {PlimoVector4(1.7, 0, -0.1), PlimoVector4(-1.7, 0, -0.1),
                                            PlimoVector4(-1.7, 0, 0.1), PlimoVector4(1.7, 0, 0.1)};
    for (int k = 0; k <= lastStep;) {
        const bool chosen = std::find(selection.begin(), selection.end(), k) != selection.end();
        if (chosen && (!evenOnly || k % 2 == 0)) {
            // The chooser is asked by 4·k, so step 3 asks for 12. It returns the material first,
            // then the interact file.
            const std::pair<std::string, std::string> sign = chooser(4 * k);
            auto* shape = new sdvExtrude(kitName("endoftheworldPort%i", k), 'y', 0.5, 1, 1, 10.0);
            kitPrism(shape, sign.first, 10, slab, true, 1, true, true, sign.second.c_str());
            shape->translate(PlimoVector4(0.5f, 0, 4.0f * z3 + 3.0f * z3), "yxz");
            kitRegister(shape);
            // A placed portal uses up the next step too. With selection {0, 1, 4} and lastStep 5,
            // k runs 0, 2, 3, 4, so portals stand at 0 and 4 and step 1 is passed over. The extra
            // turn keeps the angle in step with k.
            if (takesNext) {
                ++k;
                kitTurn(stepAngle);
            }
        }
        kitTurn(stepAngle);
        ++k;
    }
}

// Lays 36 hidden markers, X and Z each running -60, -40, -20, 0, 20, 40 in units of mu. For each
// one it also stores a view matrix and its inverse, added in the same order as the markers.
void sdvListener::kitControlGrid(const char* firstLog, const char* secondLog)
{
    const std::vector<PlimoVector4> marker = {PlimoVector4(0, 0, 0), PlimoVector4(1, 0, 0),
                                              PlimoVector4(0, 0, -0.5), PlimoVector4(-0.5, 0, 0)};
    auto& log = Ogre::LogManager::getSingleton();
    sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
    log.logMessage(firstLog, Ogre::LML_NORMAL);
    for (int X = -60; X <= 59; X += 20) {
        for (int Z = -60; Z <= 59; Z += 20) {
            // The world moves along x, then z, and is moved back along z, then x. The order
            // matters because these motions do not commute; the marker, registered in between,
            // receives only the way back.
            kitMove(PlimoVector4(X * wexmu::getmu(), 0, 0));
            kitMove(PlimoVector4(0, 0, Z * wexmu::getmu()));
            auto* shape = new sdvExtrude(kitName("ptoControlAuto00TESTITruaDer%i-%i", X, Z), 'y', 0.5, 1, 1, 10.0);
            kitPrism(shape, "Sondravela/colugn2", 1, marker, false, 1, false, false);
            // The steps of kitRegister are written out so that the marker is hidden and taken out
            // of collision before it is added.
            shape->draw(shapeRootNode, sceneManager);
            shape->sceneNode->setVisible(false, true);
            shape->setIsCollide(false);
            meshManager->add(shape, std::string(shape->name), true);
            meshManager->addPtoControl(shape);
            kitMove(PlimoVector4(0, 0, -Z * wexmu::getmu()));
            kitMove(PlimoVector4(-X * wexmu::getmu(), 0, 0));
            // trs is shared by the whole program, so it is reset before the two moves are recorded
            // and again after the matrices are stored.
            trs->indentitySet();
            trs->addCamTr("cm", "yzx", PlimoVector4(X * wexmu::getmu(), 0, 0), 0);
            trs->addCamTr("cm", "yzx", PlimoVector4(0, 0, Z * wexmu::getmu()), 0);
            meshManager->addPtoControlMat(trs->viewMatrix, trs->viewInverse);
            trs->indentitySet();
        }
    }
    if (secondLog)
        log.logMessage(secondLog, Ogre::LML_NORMAL);
    trs->indentitySet();
    updateLoader();
}

// Builds a fan: the centre, then 72 rim points 5 degrees apart, the last at 355. base and tex must
// stay the same length and order, since each texture coordinate belongs to the point of the same
// index.
sdvPolygonFloor* sdvListener::kitGroundDisc(float R)
{
    std::vector<PlimoVector4> base = {PlimoVector4(0, 0, 0)};
    std::vector<Ogre::Vector2> tex = {Ogre::Vector2(0.5f, 0.5f)};
    for (int i = 0; i < 72; ++i) {
        const Ogre::Quaternion q(Ogre::Degree(static_cast<float>(i * 5)), Ogre::Vector3::UNIT_Y);
        const Ogre::Vector3 rim = q * Ogre::Vector3(R, 0, 0);
        base.push_back(PlimoVector4(rim.x, 0, rim.z));
        // Maps the unit circle into the texture square: i = 0 gives (1, 0.5), and i = 18, a turn
        // of 90 degrees, gives (0.5, 0).
        const Ogre::Vector3 unit = (q * Ogre::Vector3(1, 0, 0)) / 2;
        tex.push_back(Ogre::Vector2(unit.x + 0.5f, unit.z + 0.5f));
    }
    auto* floor = new sdvPolygonFloor("truaFloorChido", 'y', 0.5, 1, 4, 10.0);
    groundShape = floor;
    floor->setMat("Sondravela/newfloorchido");
    floor->setHeight(1);
    floor->setDelta(1);
    floor->setBaseManually(base);
    floor->setTexRepeat(1);
    // The 73 coordinates are added before create, alongside the other inputs of the floor.
    floor->texCoords.insert(floor->texCoords.end(), tex.begin(), tex.end());
    floor->create();
    floor->translate(PlimoVector4(0, 0, 0), "zxy");
    kitRegister(floor);
    return floor;
}

// createAI has to come first, as the state and the steps are stored through shape->ai. Steps are
// added in list order.
void sdvListener::kitAgent(sdvShape* shape, VrnState<VrnEnemyAI>* state, const std::vector<AgentStep>& steps)
{
    shape->createAI();
    shape->ai->stateMachine->setCurrentState(state);
    for (const AgentStep& step : steps)
        shape->ai->addTr(step.kind, step.order, step.v, step.angle);
}

void sdvListener::kitPromoter(const std::string& name, const std::string& material, const std::string& meshFile)
{
    auto* promoter = new sdvExternal(name, 'y', 0.5, 1, 4, 10.0);
    promoter->setMat(material);
    promoter->load(meshFile, 4, "zxy");
    promoter->create();
    // The agent gets a lift of 5·mu along y, then a step of 90 with the vector (0, 1, 0). mu is
    // read here, so a later setmu does not change the lift.
    kitAgent(promoter, sdvStateFromZeroMovePromo::Instance(),
             {{"lm", "yzx", PlimoVector4(0, 5 * wexmu::getmu(), 0), 0}, {"lr", "yzx", PlimoVector4(0, 1, 0), 90}});
    kitRegister(promoter);
}
