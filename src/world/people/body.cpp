/*
 * Builds the skinned mesh of a person standing at rest, and caches one for each mix of person,
 * prop and seat. `BodyMesh` has `Tailor` make the bare-handed body, mostly from stacks of
 * elliptical rings that follow one or two joints, and adds the prop to a copy of it. Sizes come
 * from the physique and the rest skeleton, dyes from the look and the garments worn. The parts
 * repeat some of each other's measures so that they meet, so a change to one may need its match in
 * another.
 */
#include "world/people/body.h"

#include <fmt/format.h>

#include <optional>

#include "world/kit/shapes.h"
#include "world/people/skin.h"

namespace ondrevo {
namespace {

// Has to stay even, as `DressTrunk` takes half of it for the way from the middle of the front to
// the middle of the back.
constexpr int kTrunkColumns = 12;
constexpr int kLimbColumns = 6;

/// The bands of the trunk, from the bottom up.
enum Band { kCrotch, kSeat, kBelt, kBelly, kRibs, kBreast, kYoke, kCollar };

/// Models and dresses one person.
class Tailor {
 public:
  // Strangers get 0, so only the cast's marks are dyed to keep their colour.
  explicit Tailor(Character character)
      : _look(LookOf(character)),
        _physique(PhysiqueOf(character)),
        _rest(RestSkeleton(_physique)),
        _age(character.age),
        _vivid(character.who == Who::Stranger ? 0 : 1) {}

  Model Body(bool seated) const {
    Model body = Trunk() + Skirt(seated) + Neckwear() + Head();
    for (const Pose::Side side : {Pose::kLeft, Pose::kRight}) body += Arm(side) + Leg(side) + Shoe(side);
    return body;
  }

 private:
  Vec3 At(Joint joint) const { return _rest.positions[joint]; }
  /// On the backbone, from 0 at the hips to 1 at the neck.
  Vec3 Back(float share, float forward = 0) const { return glm::mix(At(kHips), At(kNeck), share) + kForward * forward; }
  // Goes by the order of both enums: `Woman` and the builds after it count, from `Adult` on.
  bool Womanly() const { return _look.build >= Build::Woman && _age >= Age::Adult; }

  /// The dye of the first of these garments that is worn.
  std::optional<Dye> Wears(std::initializer_list<Garment> garments) const {
    // The order asked for decides, not the order of the marks, so callers put first what should
    // win.
    for (const Garment garment : garments) {
      for (const Worn& mark : _look.marks) {
        if (mark.garment == garment) return Dye(mark.color, _vivid);
      }
    }
    return std::nullopt;
  }
  Dye Top() const {
    return Wears({Garment::Coat, Garment::Jacket, Garment::Jumper, Garment::Dress, Garment::Stripes})
        .value_or(_look.top);
  }
  Dye Bottom() const { return Wears({Garment::Dress, Garment::Dungarees}).value_or(_look.bottom); }
  // A coat has tails, so it brings a skirt even over trousers.
  bool Skirted() const { return _look.legwear == Legwear::Skirt || Wears({Garment::Coat}); }

  // Changes the dye a panel already has, and leaves it alone where no line matches. Later lines
  // win over earlier ones, so an apron covers a waistcoat, and both cover a jacket.
  void DressTrunk(int band, int fromFront, Dye& dye) const {
    // This is 0 in the middle of the front and of the back alike. With 12 columns, a panel 5 from
    // the front gives min(5, 6 - 5) = 1, so straps show behind as well as before.
    const int fromMiddle = std::min(fromFront, kTrunkColumns / 2 - fromFront);
    const bool upper = band >= kBelly;
    const auto wear = [&](Garment garment, bool here) {
      if (here) dye = Wears({garment}).value_or(dye);
    };
    if (Wears({Garment::Jacket, Garment::Jumper, Garment::Stripes}) && band == kBelt) dye = Top();
    // The jacket stands open: its middle shows the plain top, and on the belt band the plain
    // bottom.
    if (Wears({Garment::Jacket}) && band >= kBelt && fromFront == 0) dye = upper ? _look.top : _look.bottom;
    if (Wears({Garment::Coat}) && band >= kYoke && fromFront == 0) dye = _look.top;
    if (Wears({Garment::Stripes}) && (band == kBelly || band == kBreast)) dye = _look.top;
    if (Wears({Garment::Dress}) && band == kCollar) dye = _look.skin;
    wear(Garment::Coat, !upper);
    // Closed up to the ribs and open in a V above: breast and yoke leave out the middle of the
    // front, and the collar also the panels next to it.
    wear(Garment::Waistcoat, band >= kBelt && (band < kBreast || (fromFront > 0 && band < kCollar) || fromFront > 1));
    // A string all round at the belt, a bib from the seat to the breast, and straps that go on up
    // to the collar.
    wear(Garment::Apron,
         band == kBelt || (band >= kSeat && band <= kBreast && fromFront <= 1) || (upper && fromFront == 1));
    // The bib is on the back too, since `fromMiddle` is 0 on both sides.
    wear(Garment::Dungarees, band == kBelly || (upper && fromMiddle == 1) || (band <= kBreast && fromMiddle == 0));
    wear(Garment::Braces, upper && fromMiddle == 1);
  }

  Model Trunk() const {
    const float hips = _physique.hips;
    const float waist = _physique.waist;
    const float shoulders = _physique.shoulders;
    const float ribs = (waist + shoulders) / 2;
    // Only a waist above 1 gives a belly: 1.4 moves two rings forward by 0.02, and 0.8 moves none.
    const float paunch = std::max(waist - 1, 0.0F) * 0.05F;
    // The breast ring is both moved forward and deepened by this, so the back stays where it is
    // and the front comes out by twice as much, 0.032.
    const float bust = Womanly() ? 0.016F : 0;
    const Dye top = Top();
    const Dye bottom = Bottom();
    // Nine rings from the bottom up make the eight bands of `Band`, so a ring added here needs a
    // band there. Shares below 0 and above 1 run on past the hips and the neck.
    return Loft({{Back(-0.19F), {0, 0}, bottom, kHips},
                 {Back(-0.08F), Vec2(0.15F, 0.1F) * hips, bottom, kHips},
                 {Back(0.1F), Vec2(0.158F, 0.118F) * (hips * 0.7F + waist * 0.3F), bottom, kHips},
                 {Back(0.27F, paunch), Vec2(0.146F, 0.116F) * waist, top, {kHips, kSpine, 0.6F}},
                 {Back(0.44F, paunch), Vec2(0.152F, 0.12F) * (waist + ribs) / 2.0F, top, {kSpine, kChest, 0.2F}},
                 {Back(0.62F, bust), {0.162F * ribs, 0.12F * ribs + bust}, top, {kSpine, kChest, 0.8F}},
                 {Back(0.8F), {0.172F * shoulders, 0.108F * ribs}, top, kChest},
                 {Back(0.945F), Vec2(0.15F, 0.078F) * shoulders, top, kChest},
                 {Back(1.03F), Vec2(0.05F) * _physique.limbs, top, kChest}},
                kTrunkColumns, [this](int band, int fromFront, Dye& dye) { DressTrunk(band, fromFront, dye); });
  }

  /// It follows the thighs, so that it swings in a walk. On a seat it lies flat, and a long one falls over the knees.
  Model Skirt(bool seated) const {
    if (!Skirted()) return {};
    // The same size as the trunk's ring at 0.1, where the top of the skirt sits, so that the two
    // meet. Change them together.
    const Vec2 hips = Vec2(0.158F, 0.118F) * (_physique.hips * 0.7F + _physique.waist * 0.3F);
    // A child's skirt, or a coat over trousers, stays short and is not draped over the knees on a
    // seat.
    const bool toKnee = _look.legwear == Legwear::Skirt && _age != Age::Child;
    const bool draped = seated && toKnee;
    const Vec2 lap{hips.x * 1.25F, 0.1F * _physique.limbs};
    const Vec2 hem = seated ? lap : hips * Vec2(1.5F, 1.24F);
    const float length = draped ? 1.42F : toKnee ? 0.98F : 0.76F;
    // Counts in thigh lengths below the hips: 0.98 ends just above the knee, and 1.42 goes 0.42
    // beyond it.
    const auto down = [this](float thighs) { return At(kHips) - kUp * thighs * (At(kHips).y - At(kLeftShin).y); };
    const Carriers thighs{kLeftThigh, kRightThigh};
    // What hangs beyond the knees has to follow the shins, or on a seat it would stick out ahead
    // with the thighs.
    const Carriers atHem = draped ? Carriers(kLeftShin, kRightShin) : thighs;
    // The first ring is a single point a little above the hem, which closes the skirt from below.
    const Ring rings[] = {{down(length - 0.1F), {0, 0}, {}, atHem},
                          {down(length), hem, {}, atHem},
                          {down(draped ? 1.17F : 0.42F), seated ? lap : hips * Vec2(1.27F, 1.15F), {}, thighs},
                          {Back(-0.05F), hips * 1.1F, {}, {kHips, kHips, 0.35F}},
                          {Back(0.1F), hips, {}, kHips}};
    const auto point = [&](int row, int column) {
      const Ring& ring = rings[row];
      const Vec3 direction = ColumnDirection(column, kTrunkColumns);
      Carriers carriers = ring.carriers;
      if (carriers.first == kHips) {
        // The rings at the hips name no thigh themselves; each column takes the one on its own
        // side.
        carriers.second = direction.x > 0 ? kRightThigh : kLeftThigh;
      } else if (row > 0) {
        // The middle of the front and back is shared evenly by both legs, while columns from 0.6
        // outwards follow their own leg alone; at 0.3 the share is 0.84. Row 0 is left out, since
        // its columns are one point and must move as one.
        carriers.share = glm::smoothstep(-0.6F, 0.6F, direction.x);
      }
      return SkinPoint{ring.centre + direction * Vec3(ring.radii.x, 0, ring.radii.y), carriers};
    };
    return SkinGrid(int(std::size(rings)), kTrunkColumns, point, [this](int row, int column) {
      const Dye cloth = Wears({Garment::Coat}).value_or(Bottom());
      if (row == 0) return Dye(Darker(cloth.color, 0.4F), cloth.vivid);
      // The same panels as the bib in `DressTrunk`, so that the apron runs on down the skirt.
      return PanelsFromFront(column, kTrunkColumns) <= 1 ? Wears({Garment::Apron}).value_or(cloth) : cloth;
    });
  }

  Model Neckwear() const {
    const float scale = _physique.trunk;
    // Matches the depth of the trunk at the breast, 0.12 times the mean of waist and shoulders,
    // plus about what the bust adds. If the trunk grows deeper and this does not, ties and scarves
    // sink into it.
    const float front = 0.06F * (_physique.waist + _physique.shoulders) + (Womanly() ? 0.03F : 0);
    // A strip that lies on the chest, from the throat down.
    const auto strip = [&](Dye dye, float x, Vec2 half, float end, float tip) {
      const Vec3 aside = kRight * x;
      return Loft({{Back(end - tip, front + 0.02F) + aside, {0, 0}, dye, kSpine},
                   {Back(end, front + 0.02F) + aside, half, dye, kSpine},
                   {Back(0.68F, front + 0.008F) + aside, half * 0.9F, dye, kChest},
                   {Back(0.86F, front - 0.018F) + aside, half * 0.75F, dye, kChest},
                   {Back(1.01F, 0.055F) + aside, half * 0.6F, dye, kChest}},
                  4);
    };
    Model worn;
    if (const auto tie = Wears({Garment::Tie})) worn += strip(*tie, 0, {0.055F, 0.014F}, 0.4F, 0.1F);
    if (const auto scarf = Wears({Garment::Scarf})) {
      const Model wrap = Torus(0.098F, 0.062F, scarf->color, 8, 5).Pitched(10).At(Back(1, 0.012F));
      // Made in front like the other end, then turned round to hang down the back.
      const Model behind = strip(*scarf, -0.05F, {0.075F, 0.026F}, 0.45F, 0.01F).Turned(180);
      worn += CarriedBy(wrap.Vivid(_vivid), kChest) + strip(*scarf, 0.07F, {0.066F, 0.03F}, 0.12F, 0.01F) + behind;
    }
    if (const auto shawl = Wears({Garment::Shawl})) {
      const Vec2 spread{0.172F * _physique.shoulders + 0.085F, front + 0.035F};
      // The first ring lies inside the cape and above its hem, which gives the cloth an underside.
      const Model cape = Loft({{Back(0.7F), spread * 0.6F, *shawl, kChest},
                               {Back(0.58F), spread, *shawl, kChest},
                               {Back(0.84F), spread * Vec2(0.95F, 0.88F), *shawl, kChest},
                               {Back(0.99F), spread * Vec2(0.74F, 0.66F), *shawl, kChest},
                               {Back(1.08F), Vec2(0.06F), *shawl, kChest}},
                              kTrunkColumns);
      // It hangs in a point before and behind, and rides up over the arms.
      worn += cape.Warped([&](Vec3 at) {
        // Of the rings, only the hem at 0.58 lies below this limit. Before scaling it drops by
        // 0.15 in the middle and rises by 0.22 - 0.15 = 0.07 at the sides.
        return at.y > Back(0.6F).y ? at : at + kUp * scale * (0.22F * std::abs(at.x) / spread.x - 0.15F);
      });
    }
    return worn;
  }

  Model Head() const {
    const Color shaded = Darker(_look.skin, 0.15F);
    const Vec2 girth(0.052F * _physique.limbs);
    const Model neck =
        Loft({{Back(0.97F), girth, shaded, kChest}, {At(kHead) + kUp * 0.04F, girth, shaded, kHead}}, kLimbColumns);
    // The head is scaled after it is set above its joint, so a larger one grows away from the neck
    // and not down into it.
    return neck + CarriedBy(HeadModel(_look, _vivid).At(kHeadCentre).Scaled(_physique.head).At(At(kHead)), kHead);
  }

  Model Arm(Pose::Side side) const {
    const Joint upper = OnSide(kLeftUpperArm, side);
    const Joint lower = OnSide(kLeftLowerArm, side);
    const Joint hand = OnSide(kLeftHand, side);
    const Dye skin = _look.skin;
    const Dye sleeve = Top();
    const Dye shoulder = Wears({Garment::Shawl}).value_or(sleeve);
    const Dye forearm = _look.shortSleeves ? skin : sleeve;
    const Dye elbow = Wears({Garment::Stripes}) ? Dye(_look.top) : forearm;
    const auto round = [this](float radius) { return Vec2(radius * _physique.limbs); };
    const auto above = [this](Joint joint, float rise) { return At(joint) + kUp * rise * _physique.trunk; };
    // The last two rings lean towards the body on either side, and the very last moves with the
    // chest, so that a lifted arm stays joined to the trunk.
    const Vec3 inwards = kRight * Outwards(side) * -0.025F;
    // Runs from the fingertips up. The two rings 0.002 apart make the step of a cuff, from 0.029
    // out to 0.044; with short sleeves both are 0.029 and there is no step.
    const Model arm = Loft({{above(hand, -0.115F), {0, 0}, skin, hand},
                            {above(hand, -0.092F), round(1) * Vec2(0.024F, 0.036F), skin, hand},
                            {above(hand, -0.04F), round(1) * Vec2(0.033F, 0.047F), skin, hand},
                            {above(hand, 0.012F), round(0.029F), forearm, lower},
                            {above(hand, 0.014F), round(_look.shortSleeves ? 0.029F : 0.044F), forearm, lower},
                            {above(lower, -0.06F), round(_look.shortSleeves ? 0.047F : 0.052F), elbow, lower},
                            {At(lower), round(0.055F), elbow, {upper, lower}},
                            {above(lower, 0.12F), round(0.058F), shoulder, upper},
                            {above(upper, -0.025F), round(0.062F), shoulder, upper},
                            {above(upper, 0.026F) + inwards * 0.5F, round(0.05F), shoulder, {upper, kChest, 0.3F}},
                            {above(upper, 0.056F) + inwards * 1.6F, {0, 0}, shoulder, kChest}},
                           kLimbColumns);
    const Model thumb = Cone(0.02F, 0.008F, 0.058F, _look.skin, 3).Pitched(130).Scaled(_physique.limbs);
    return arm + CarriedBy(thumb.At(above(hand, -0.02F) + kForward * 0.02F), hand);
  }

  Model Leg(Pose::Side side) const {
    const Joint thigh = OnSide(kLeftThigh, side);
    const Joint shin = OnSide(kLeftShin, side);
    const Joint foot = OnSide(kLeftFoot, side);
    const bool skirt = _look.legwear == Legwear::Skirt;
    // A child's trousers are short unless dungarees or a coat go with them, so Julie in her coat
    // has long ones.
    const bool shorts = !skirt && _age == Age::Child && !Wears({Garment::Dungarees, Garment::Coat});
    const bool bare = skirt || shorts;
    const Dye knee = bare ? Dye(_look.skin) : Bottom();
    const Dye calf = bare && _age == Age::Child ? Dye(palette::White) : knee;
    // Under a skirt the thighs are cloth too, and the rings below are thinner there to stay inside
    // it.
    const Dye lap = Wears({Garment::Coat}).value_or(Bottom());
    const auto round = [this](float radius) { return Vec2(radius * _physique.limbs); };
    const auto above = [this](Joint joint, float rise) { return At(joint) + kUp * rise * _physique.legs; };
    return Loft({{above(foot, -0.01F), round(bare ? 0.036F : 0.056F), calf, shin},
                 {above(shin, bare ? -0.14F : -0.07F), round(bare ? 0.06F : 0.067F), knee, shin},
                 {At(shin), round(bare ? 0.063F : 0.073F), knee, {thigh, shin}},
                 {above(shin, skirt ? 0.03F : 0.08F), round(skirt ? 0.062F : 0.075F), lap, thigh},
                 {above(thigh, -0.05F), round(skirt ? 0.07F : 0.09F), lap, thigh},
                 {above(thigh, 0.05F), round(0.06F), lap, {thigh, kHips}}},
                kLimbColumns);
  }

  Model Shoe(Pose::Side side) const {
    const Joint foot = OnSide(kLeftFoot, side);
    const Dye leather = _age <= Age::Teen ? palette::Mahogany : palette::Ebony;
    const Model shoe = Loft({{{0, 0, 0.045F}, {0, 0}, leather, foot},
                             {{0, 0, 0.045F}, {0.06F, 0.125F}, leather, foot},
                             {{0, 0.045F, 0.045F}, {0.058F, 0.12F}, leather, foot},
                             {{0, 0.1F, -0.005F}, {0.036F, 0.044F}, leather, foot}},
                            kLimbColumns);
    // Modelled with the sole at height 0 and moved only sideways, so it stays on the floor however
    // long the legs are.
    return shoe.Scaled({_physique.limbs, _physique.legs, _physique.limbs * 1.05F}).At(At(foot).x, 0, 0);
  }

  const Look _look;
  // Has to stay declared before `_rest`: members are set in this order, and the skeleton is made
  // from the physique.
  const Physique _physique;
  const Skeleton _rest;
  const Age _age;
  const float _vivid;
};

}  // namespace

MeshRef BodyMesh(Character character, Prop prop, bool seated) {
  // All that shapes the mesh has to be in the key, or two different bodies would share one. The
  // number tells strangers apart, as they have one `Who` between them.
  const std::string key =
      fmt::format("Body {} {} {} {} {}", int(character.who), int(character.age), character.number, int(prop), seated);
  return CachedMesh(key, [=] {
    if (prop == Prop::None) return Tailor(character).Body(seated);
    const Model held = PropModel(prop).Scaled(PhysiqueOf(character).trunk);
    // The bare-handed body comes from the cache as well, so the tailoring is not done again for
    // each prop. This calls `CachedMesh` while the outer mesh is still being made.
    return Model(*BodyMesh(character, Prop::None, seated)) + CarriedBy(held, kGrip);
  });
}

}  // namespace ondrevo
