#pragma once

// The frame times the tests step the game clock by, one name per rate so that test files that
// share a batch of the unity build share them too.

// A frame of a 60 fps screen.
inline constexpr double kFrame60 = 1.0 / 60;
// Exact in binary, so that delays of whole and half seconds fall on frame boundaries.
inline constexpr double kFrame64 = 1.0 / 64;
// A 100 fps frame.
inline constexpr double kFrame100 = 1.0 / 100;
// One frame is one fixed step of the physics (0.02 s).
inline constexpr double kFixedStepFrame = 0.02;
