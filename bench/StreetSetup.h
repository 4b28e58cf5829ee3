#pragma once

// The street the ray-cast benchmarks shoot into, shared by the one built from bare shapes (against
// Bullet) and the one built from scene objects in the physics world, so both measure the same work.

// The street runs along Z from -kStreetEnd to kStreetEnd.
inline constexpr float kStreetEnd = 100.0f;
// The reach of a shot.
inline constexpr float kMaxDistance = 1000.0f;
// The movers move by one 60 fps frame between batches of rays.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;
// Aimed rays made once and cast in turn.
inline constexpr int kRaySetSize = 256;
