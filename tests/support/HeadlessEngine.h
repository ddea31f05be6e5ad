#pragma once
// A headless engine for unit tests: no window, no render system, no display.
// Meshes and buffers live in the engine's default (system-memory) hardware
// buffer manager, so tests can lock and read them back.

#include <gtest/gtest.h>

namespace Ogre {
class LogManager;
class Root;
class HardwareBufferManager;
class TextureManager;
class SceneManager;
}

class HeadlessEngine {
public:
    HeadlessEngine();
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    Ogre::SceneManager* sceneManager() const { return scene_; }
    Ogre::Root* root() const { return root_; }

private:
    Ogre::LogManager* log_; // null when a log manager existed before
    Ogre::Root* root_;
    Ogre::HardwareBufferManager* buffers_;
    Ogre::TextureManager* textures_;
    Ogre::SceneManager* scene_;
};

// GoogleTest fixture owning one headless engine per test.
class HeadlessEngineTest : public ::testing::Test {
protected:
    HeadlessEngine engine;
    Ogre::SceneManager* scene() const { return engine.sceneManager(); }
};
