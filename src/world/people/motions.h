#pragma once

#include "world/people/pose.h"

/// What people do. Whatever stands can also be done `.Sitting()`, or `.On(...)` the legs of another motion.
namespace ondrevo::motion {

// Standing about.
Motion Stand();
Motion ArmsFolded();
Motion HandsOnHips();
Motion HandsBehindBack();
/// Head and shoulders hang.
Motion Sad();
/// Folded arms, a tapping foot and a wandering gaze.
Motion Bored();
Motion Think();
Motion LookUp();
Motion LookDown();
/// Scans the distance under a shading hand.
Motion LookOut();
/// Forearms on a rail, sill or counter this high, whose near edge is 0.3 ahead. A child reaches about 0.75.
Motion Lean(float height = 1);
/// Against a wall 0.25 behind.
Motion LeanBack();
/// One palm on a pane 0.4 ahead.
Motion HandOnWindow();

// Sitting, kneeling and lying.
Motion Sit(float height = kSeatHeight);
/// Leaning back, with the ankles crossed.
Motion Lounge(float height = kSeatHeight);
Motion Slump(float height = kSeatHeight);
Motion HeadInHands(float height = kSeatHeight);
/// Forearms on a table whose near edge is 0.25 ahead.
Motion SitAtTable(float table = kTableHeight, float height = kSeatHeight);
/// Head down on the arms, at such a table.
Motion SlumpOnTable(float table = kTableHeight, float height = kSeatHeight);
/// Legs swinging over an edge 0.25 ahead, of a surface this high.
Motion SitOnEdge(float height = 0);
Motion SitOnFloor();
Motion HugKnees();
Motion Kneel();
/// On one knee, holding out a hand.
Motion Propose();
Motion Crouch();
/// On the back, hips above the origin and head towards -z, hands behind the head.
Motion Lie(float height = kBedHeight);
/// Curled up on the right side, lying the same way.
Motion Sleep(float height = kBedHeight);
/// Flat on the back and limp: ill, or fallen.
Motion LieStill(float height = kBedHeight);

// Getting about, on the spot. `Figure::Walking` matches the steps to a speed.
/// Two steps a second.
Motion Walk();
Motion Trudge();
Motion WalkWithCane();
Motion Run();
/// Up a ladder 0.3 ahead.
Motion Climb();
Motion Jump();
/// How fast an adult walks without slipping, in metres a second.
inline constexpr float kWalkingPace = 1.04F;
/// A gait for going `factor` times that fast: the steps change in both length and rate.
Motion AtPace(const Motion& gait, float factor);

// Feeling and speaking.
Motion Talk();
Motion Explain();
Motion Listen();
Motion Nod();
Motion ShakeHead();
Motion Laugh();
Motion Cry();
Motion Shrug();
Motion Startled();
Motion Cheer();
Motion Clap();
Motion Wave();
/// With the right arm, this far to the right and above level.
Motion Point(float turn = 0, float rise = 0);
/// Wags a finger at somebody smaller.
Motion Scold();
Motion Argue();
/// Winds up and swings, landing 0.9 seconds in and then every 2.
Motion Strike();
Motion Cower();
Motion CoverEars();
Motion Knock();
/// Both arms out towards somebody.
Motion ReachOut();

// Music.
Motion Dance();
/// Nods, bounces and plays a guitar of air.
Motion Jam();
Motion PlayGuitar();

// For two who face each other `kEmbraceDistance` apart, both with the same motion.
inline constexpr float kEmbraceDistance = 0.4F;
Motion Hug();
Motion Kiss();
/// They circle about the point between them.
Motion DanceTogether();
/// For two who stand 0.65 apart, side by side: the right hand. The other one is `.Mirrored()`.
Motion HoldHands();

// With things. Each brings its prop; `.Holding(Prop::...)` swaps or removes it.
/// Both hands before the chest, for `Figure::Hold(Hand::Both, ...)`.
Motion Hold();
/// The right hand held out, for `Figure::Hold(Hand::Right, ...)`.
Motion Offer();
Motion Carry();
Motion Read();
Motion ReadNewspaper();
Motion LookAtPhoto();
Motion Drink(Prop vessel = Prop::Beer);
Motion Toast();
Motion Eat();
Motion Smoke();
/// At an easel 0.6 ahead.
Motion Paint();
/// Seated, at keys 0.4 ahead.
Motion Type(float table = kTableHeight);
Motion Phone();
/// Looks down at a phone.
Motion Text();
Motion WaterPlants();
Motion FlyToyPlane();
/// Busy hands on a top 0.4 ahead: cooking, mending, wiping the bar.
Motion Work(float height = 0.9F);

/// As `DanceTogether`, but they sway this way and that about where they stand, so that from the side both stay in
/// sight.
Motion DanceInPlace();

}  // namespace ondrevo::motion
