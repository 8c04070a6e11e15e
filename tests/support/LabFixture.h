#pragma once
// gtest fixture around the headless lab.

#include "support/Lab.h"

#include <gtest/gtest.h>

class LabFixture : public ::testing::Test, public Lab { };
