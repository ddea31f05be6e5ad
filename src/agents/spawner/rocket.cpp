// The projectile spawner: one launch makes a car model thrown by an agent in
// the parabolic throw state. Nothing in the program launches one yet; the
// operation stands ready on the listener.

#include "runtime/sdvListener.h"

#include "agents/VrnEnemyAI.h"
#include "agents/states/sdvStateTiroParabolico.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvMeshManager.h"

void sdvListener::rocket()
{
    const std::string name = "rocket" + std::to_string(rocketCounter);
    ++rocketCounter;
    auto* projectile = new sdvExternal(name, 'y', 0.5, 1, 4, 10.0);
    projectile->setMat("Sondravela/navecoche04");
    projectile->load("./meshes/navecoche01.ASE", 1, "zxy");
    projectile->create();
    projectile->createAI();
    sdvMainGlobals::Instance()->worldTrs->rocketInUse(true);
    projectile->ai->stateMachine->setCurrentState(sdvStateTiroParabolico::Instance());
    const long double mu = wexmu::getmu();
    projectile->ai->addTr("lm", "yxz", PlimoVector4(0, 3 * mu, 0), 0);
    projectile->ai->addTr("lm", "yxz", PlimoVector4(2 * mu, 0, 0), 0);
    projectile->draw(shapeRootNode, sceneManager);
    meshManager->add(projectile, name, true);
}
