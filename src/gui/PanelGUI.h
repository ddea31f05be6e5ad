#pragma once
// The overlay GUI toolkit in one include.

#include "Button.h"
#include "Callback.h"
#include "GUI.h"
#include "TextInput.h"
#include "Window.h"
