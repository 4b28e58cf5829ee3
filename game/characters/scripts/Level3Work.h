// Mission 33, the dog with the bag of explosives: the dog trots up and stops, barking, where its bag
// drops; the man sent for it walks over, picks it up and walks on with it. Only once he holds the bag
// is he the target. A give-away shot sets just_run, which stops the sequence wherever it is.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level3Work;

// The game's static fields of the dog sequence.
struct Level3WorkStatics {
  eng::Ref<Level3Work> instance;
};

class Level3Work : public eng::Component {
 public:
  static constexpr float kDogSpeed = 1.5f;
  static constexpr float kWalkDelay = 0.5f;
  static constexpr float kBarkTime = 4.0f;
  static constexpr float kWalkToBag = 6.5f;
  static constexpr float kBagInHand = 2.0f;
  static constexpr float kWalkOnDelay = 3.0f;

  eng::Ref<eng::GameObject> Dog;
  float dog_stoping_time = 0;
  eng::Ref<eng::GameObject> DogsBag;
  eng::Ref<eng::GameObject> RealBag;
  eng::Ref<eng::GameObject> RealBag2;
  eng::Ref<eng::GameObject> RealTarget;
  eng::Ref<eng::GameObject> pasive_Target2;
  bool just_run = false;
  bool flag = true;  // nothing reads it

  static Level3Work* instance(eng::App& app);

  void start() override;

  void DoWork();
  void StartWalking();
  void DoWork1();
  void RealBagOn();
  void DoWork2();
  void DogBarkingOff();

  static void describe(eng::ClassBuilder<Level3Work>& c);

 private:
  // The sequence goes on while no give-away stopped it and no decisive hit is on its way.
  bool sequence_goes_on() const;
  void dog_walks(bool on);
};

}  // namespace game
