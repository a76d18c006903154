#pragma once

// The object model, which nearly every component needs. Services are included by their own headers.

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/math/Random.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Singleton.h"
#include "engine/object/Time.h"
#include "engine/object/Type.h"
