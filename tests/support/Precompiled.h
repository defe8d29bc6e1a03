#pragma once
// The headers that most test files include, compiled once per test program.
#include <gtest/gtest.h>

#include "engine/core/Precompiled.h"

#include <fstream>
