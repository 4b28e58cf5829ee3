// SDL events as the game's input model receives them: drawable pixels from the bottom left on a
// high-DPI window, fingers as touches with small ids, the right button as "Fire2", the wheel, keys.
#include <gtest/gtest.h>

#include "app/window/SdlInputMapper.h"

namespace {

using app::SdlInputMapper;
using eng::Input;
using eng::Key;
using eng::TouchPhase;
using eng::Vec2;

// Builds a zeroed event, so fields a test does not set stay 0. SDL counts x and y in window units
// from the top left. `which` defaults to 0, an ordinary mouse; pass SDL_TOUCH_MOUSEID to imitate
// the mouse events SDL derives from touches.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// Finger coordinates are fractions of the window, 0 to 1, with y growing downwards, unlike the
// mouse helper's window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero `repeat` marks the key-down events the system sends while a key stays held.
SDL_Event key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

// Each test gets its own mapper and input. Events go through handle() first, and the expectations
// read the input after latch(), which makes the queued events the current frame.
struct Mapped : ::testing::Test {
  SdlInputMapper mapper;
  Input input;
  // A 1280 x 720 window on a screen with twice as many pixels.
  Mapped() { mapper.set_window_metrics(1280, 720, 2560, 1440); }
};

TEST_F(Mapped, MouseBecomesThePointerInDrawablePixelsFromTheBottomLeft) {
  mapper.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20), input);
  input.latch();
  EXPECT_TRUE(input.pointer_down(0));
  // Both axes double: x is 100 * 2 = 200, and 20 * 2 = 40 pixels below the top is 1440 - 40 = 1400
  // from the bottom.
  EXPECT_EQ(input.pointer_position(), (Vec2{200, 1440 - 40}));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 640;
  move.motion.y = 360;
  mapper.handle(move, input);
  mapper.handle(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 360), input);
  // The move and the release arrive in the same frame, so this latch must report the release
  // together with the final position.
  input.latch();
  EXPECT_TRUE(input.pointer_up(0));
  EXPECT_EQ(input.pointer_position(), (Vec2{1280, 720}));
}

TEST_F(Mapped, RightButtonHoldsFire2AndTheWheelScrolls) {
  mapper.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10), input);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  mapper.handle(wheel, input);
  input.latch();
  EXPECT_TRUE(input.button_down("Fire2"));
  // The right button must not also act as pointer 0, or aiming would count as a press on the
  // screen.
  EXPECT_FALSE(input.pointer(0));
  EXPECT_EQ(input.scroll(), -1);
  // A flipped wheel still scrolls the way the player turned it.
  wheel.wheel.y = 2;
  // With the flipped direction SDL reports the wheel with its sign reversed, so y = 2 has to come
  // out as -2.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  mapper.handle(wheel, input);
  mapper.handle(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10), input);
  input.latch();
  EXPECT_EQ(input.scroll(), -2);
  EXPECT_TRUE(input.button_up("Fire2"));
}

TEST_F(Mapped, TwoFingersAtOnceAreTwoTouchesAndTheMouseCopiesOfThemAreIgnored) {
  mapper.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f), input);
  mapper.handle(finger(SDL_FINGERDOWN, 9002, 0.75f, 0.25f), input);
  // SDL's mouse made from a finger must not press a second pointer.
  mapper.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 360, SDL_TOUCH_MOUSEID), input);
  input.latch();
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_FALSE(input.pointer(0));
  EXPECT_EQ(input.touches()[0].id, 0);
  // 0.25 * 2560 = 640 across, and 0.5 * 1440 = 720 from either edge.
  EXPECT_EQ(input.touches()[0].position, (Vec2{640, 720}));
  EXPECT_EQ(input.touches()[1].id, 1);
  // The y fraction 0.25 is measured from the top, so the height from the bottom is (1 - 0.25) *
  // 1440 = 1080.
  EXPECT_EQ(input.touches()[1].position, (Vec2{1920, 1080}));
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);

  mapper.handle(finger(SDL_FINGERMOTION, 9001, 0.3f, 0.5f), input);
  mapper.handle(finger(SDL_FINGERUP, 9002, 0.75f, 0.25f), input);
  input.latch();
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
  // The finger went from 0.25 to 0.3 of the width, 0.05 * 2560 = 128 pixels. The tolerance takes
  // up float rounding.
  EXPECT_NEAR(input.touches()[0].delta.x, 0.05f * 2560, 0.01);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Ended);
  // The count falls as soon as the finger lifts, although its touch is still listed this frame
  // with the phase Ended.
  EXPECT_EQ(mapper.fingers_down(), 1u);

  // The lifted finger's id is free again for the next finger.
  mapper.handle(finger(SDL_FINGERDOWN, 9003, 0.5f, 0.5f), input);
  input.latch();
  // The ended touch has left the list by now, so the two entries are the finger still held and the
  // new one.
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_EQ(input.touches()[1].id, 1);
  // Motion of a finger the window never saw go down is dropped.
  mapper.handle(finger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f), input);
  input.latch();
  EXPECT_EQ(input.touches().size(), 2u);
}

TEST_F(Mapped, KeysTheGameNamesAndF5AsksForFullScreen) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Escape and Android's back button share one game key, and a key without a mapping gives
  // Key::None.
  for (Case c : {Case{SDLK_r, Key::R}, Case{SDLK_q, Key::Q}, Case{SDLK_z, Key::Z}, Case{SDLK_x, Key::X},
                 Case{SDLK_c, Key::C}, Case{SDLK_v, Key::V}, Case{SDLK_p, Key::P},
                 Case{SDLK_ESCAPE, eng::kBackKey}, Case{SDLK_AC_BACK, eng::kBackKey}, Case{SDLK_F5, Key::F5},
                 Case{SDLK_7, Key::Num7}, Case{SDLK_SPACE, Key::Space}, Case{SDLK_CAPSLOCK, Key::None}}) {
    EXPECT_EQ(SdlInputMapper::key_for(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
  }
  EXPECT_EQ(mapper.handle(key(SDL_KEYDOWN, SDLK_r), input), SdlInputMapper::Action::None);
  // F5 does two things: it returns an action to the front end and still reaches the game as a key
  // press, checked after the latch.
  EXPECT_EQ(mapper.handle(key(SDL_KEYDOWN, SDLK_F5), input), SdlInputMapper::Action::Fullscreen);
  input.latch();
  EXPECT_TRUE(input.key_down(Key::R));
  EXPECT_TRUE(input.key_down(Key::F5));
  // A held key's repeats are not new presses.
  EXPECT_EQ(mapper.handle(key(SDL_KEYDOWN, SDLK_F5, 1), input), SdlInputMapper::Action::None);
  mapper.handle(key(SDL_KEYUP, SDLK_r), input);
  input.latch();
  EXPECT_TRUE(input.key_up(Key::R));
  // key_down holds just for the frame of the press. It would be true here if the repeat had been
  // queued as a new one.
  EXPECT_FALSE(input.key_down(Key::F5));
}

TEST_F(Mapped, WindowEventsTellTheFrontEndWhatToDo) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  EXPECT_EQ(mapper.handle(e, input), SdlInputMapper::Action::Quit);
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_EQ(mapper.handle(e, input), SdlInputMapper::Action::Resized);
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(mapper.handle(e, input), SdlInputMapper::Action::FocusLost);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  EXPECT_EQ(mapper.handle(e, input), SdlInputMapper::Action::FocusGained);
  // e.window.event still holds FOCUS_GAINED from the step above, so FocusLost here has to come
  // from the event type alone.
  e.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(mapper.handle(e, input), SdlInputMapper::Action::FocusLost);
  // New metrics replace the old scale: at one pixel per unit the window's top left corner becomes
  // (0, 600).
  mapper.set_window_metrics(800, 600, 800, 600);
  EXPECT_EQ(mapper.window_to_pixels(0, 0), (Vec2{0, 600}));
  EXPECT_EQ(mapper.drawable_size(), (Vec2{800, 600}));
}

}  // namespace
