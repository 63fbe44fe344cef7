// Draws the program's own artwork: flat, simple pictures for every image path
// the game tables name, plus the five artifact-slot icons of the artifact rows.
//
//   artgen <resources dir>
//
// Each path "images/x.png" is written to <resources dir>/images/x.png.
// Characters: element-coloured tiles with initials (icon 128 px, portrait
// 512 px). Elements: a white glyph on an element-coloured disc. Weapons: a
// white silhouette of the weapon's type on a coloured tile with the weapon's
// initials; the type ids themselves (the "Custom" weapon) get the bare
// silhouette. Sets: a five-petal flower with the set's initials. Initials
// follow one rule (labels.h) over the names the tables give. Output depends
// only on this code, the tables and the installed DejaVu fonts.

#include <png.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "labels.h"
#include "state/game_tables.h"

namespace {

using drovank::artwork::initialsOf;
using drovank::game::artifactsetimages;
using drovank::game::characterinfo;
using drovank::game::elementimages;
using drovank::game::weaponimages;

// Character, element and slot drawings are 128 px squares, portraits 512 px, and weapon and set
// pictures 256 px.
constexpr int kIconSize = 128;
constexpr int kPortraitSize = 512;
constexpr int kPictureSize = 256;
// The slot icons are only drawn on 50 px cards, which ask for 84 px pictures: they are stored
// at that size, scaled exactly as the app's image provider would scale the 128 px drawing
// after a round trip through PNG, so the app shows the same pixels without scaling.
constexpr int kSlotIconStored = 84;

// Neutral dark tone shared by the slot icons, the bare type silhouettes and the dark end of an
// unknown element's shade.
const QColor kSlate(0x45, 0x5A, 0x64);

// A gradient pair: light is drawn at the top-left or centre of a fill, dark at its far end.
struct Shade {
  QColor light, dark;
};

Shade elementShade(const std::string& element) {
  static const std::map<std::string, Shade> shades{
      {"cryo", {QColor(0x9A, 0xE3, 0xF2), QColor(0x3A, 0x9F, 0xC2)}},
      {"pyro", {QColor(0xFF, 0x9A, 0x6B), QColor(0xC8, 0x37, 0x1A)}},
      {"electro", {QColor(0xC9, 0x9B, 0xF0), QColor(0x7B, 0x3F, 0xBF)}},
      {"geo", {QColor(0xF5, 0xD0, 0x7A), QColor(0xB7, 0x83, 0x2A)}},
      {"anemo", {QColor(0x8F, 0xE3, 0xC8), QColor(0x2E, 0x9A, 0x7E)}},
  };
  auto it = shades.find(element);
  // An element outside the five named ones gets a grey-to-slate pair instead of failing.
  return it != shades.end() ? it->second : Shade{QColor(0xB0, 0xBE, 0xC5), kSlate};
}

// A stable colour pair for an id, so every weapon and set keeps its colour
// from one run to the next.
Shade shadeFor(const std::string& id) {
  static const Shade palette[] = {
      {QColor(0x90, 0xCA, 0xF9), QColor(0x1E, 0x63, 0xB4)},
      {QColor(0xA5, 0xD6, 0xA7), QColor(0x2E, 0x7D, 0x32)},
      {QColor(0xFF, 0xCC, 0x80), QColor(0xE6, 0x51, 0x00)},
      {QColor(0xCE, 0x93, 0xD8), QColor(0x6A, 0x1B, 0x9A)},
      {QColor(0xEF, 0x9A, 0x9A), QColor(0xB7, 0x1C, 0x1C)},
      {QColor(0x80, 0xDE, 0xEA), QColor(0x00, 0x83, 0x8F)},
      {QColor(0xFF, 0xE0, 0x82), QColor(0xB2, 0x8C, 0x00)},
      {QColor(0xB0, 0xBE, 0xC5), QColor(0x37, 0x47, 0x4F)},
      {QColor(0xF4, 0x8F, 0xB1), QColor(0xAD, 0x14, 0x57)},
      {QColor(0xBC, 0xAA, 0xA4), QColor(0x5D, 0x40, 0x37)},
  };
  // Only the id's bytes feed the hash, so an id picks the same of the ten pairs on every run; two
  // ids can still land on the same pair.
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : id) h = (h ^ c) * 16777619u;
  return palette[h % std::size(palette)];
}

// The initials of a name, as the picture shows them.
QString label(const std::string& name) {
  return QString::fromStdString(initialsOf(name));
}

QImage canvas(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  // Starts fully transparent, so everything outside the drawn tile, disc or glyph stays
  // see-through in the PNG.
  img.fill(Qt::transparent);
  return img;
}

void prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Fills r as a rounded square whose gradient runs from light at the top-left corner to dark at the
// bottom-right; the pen is cleared so no outline is drawn.
void tile(QPainter& p, const QRectF& r, const Shade& s, qreal radius) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, s.light);
  g.setColorAt(1, s.dark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
}

// Text centred in box at the largest size up to maxPx that fits its width.
void fittedText(QPainter& p, const QRectF& box, const QString& text, const QColor& color,
                qreal maxPx, bool shadow = true) {
  QFont f("DejaVu Sans");
  f.setBold(true);
  qreal px = maxPx;
  // Tries whole pixel sizes from maxPx down, stopping at the first whose width is at most 90% of
  // the box; e.g. initials too wide at 56 px are retried at 55, 54 and so on. If nothing fits, the
  // font keeps the last size tried, 7 px.
  for (; px > 6; px -= 1) {
    f.setPixelSize(static_cast<int>(px));
    if (QFontMetricsF(f).horizontalAdvance(text) <= box.width() * 0.9) break;
  }
  p.setFont(f);
  if (shadow) {
    p.setPen(QColor(0, 0, 0, 70));
    // The shadow offset grows with the size: at 56 px it is moved 1.4 px right and about 1.7 px
    // down.
    p.drawText(box.translated(px * 0.025, px * 0.03), Qt::AlignCenter, text);
  }
  p.setPen(color);
  p.drawText(box, Qt::AlignCenter, text);
}

// Fills a path drawn in a 0..100 box into target.
void fillGlyph(QPainter& p, const QPainterPath& glyph, const QRectF& target, const QColor& c) {
  // Maps glyph point (x, y) to (target.x + x·w/100, target.y + y·h/100); e.g. in QRectF(22, 22,
  // 84, 84) the glyph centre (50, 50) lands on (64, 64), the middle of a 128 px icon.
  QTransform t;
  t.translate(target.x(), target.y());
  t.scale(target.width() / 100.0, target.height() / 100.0);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(t.map(glyph));
}

QPainterPath stroked(const QPainterPath& line, qreal width) {
  // Turns a line drawing into the area its round-ended stroke covers, so it can be filled and
  // combined with subtracted and united like the outline glyphs.
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(Qt::RoundCap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(line).simplified();
}

QPainterPath polygon(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts)));
  path.closeSubpath();
  return path;
}

QPainterPath rotatedAboutCentre(const QPainterPath& path, qreal degrees, qreal scale = 1.0) {
  // QTransform applies these steps to a point in reverse order: moved so (50, 50) is the origin,
  // scaled, rotated, then moved back, so the shape turns and grows about the box's centre and (50,
  // 50) stays fixed.
  QTransform t;
  t.translate(50, 50);
  t.rotate(degrees);
  t.scale(scale, scale);
  t.translate(-50, -50);
  return t.map(path);
}

// ------------------------------------------------------------ element glyphs

QPainterPath snowflake() {
  QPainterPath lines;
  // Six spokes 60° apart, each 40 units long, with two 13-unit branches at 45° either side
  // starting 24 units out.
  for (int i = 0; i < 6; ++i) {
    const qreal a = i * std::numbers::pi / 3;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF c(50, 50);
    lines.moveTo(c);
    lines.lineTo(c + dir * 40);
    const QPointF fork = c + dir * 24;
    for (int side : {-1, 1}) {
      const qreal b = a + side * std::numbers::pi / 4;
      lines.moveTo(fork);
      lines.lineTo(fork + QPointF(std::cos(b), std::sin(b)) * 13);
    }
  }
  return stroked(lines, 7);
}

QPainterPath flame() {
  QPainterPath outer;
  outer.moveTo(50, 6);
  outer.cubicTo(58, 24, 82, 38, 80, 64);
  outer.cubicTo(78, 84, 64, 95, 50, 95);
  outer.cubicTo(34, 95, 20, 84, 20, 64);
  outer.cubicTo(20, 48, 30, 40, 36, 28);
  outer.cubicTo(40, 40, 44, 44, 48, 46);
  outer.cubicTo(46, 32, 46, 18, 50, 6);
  outer.closeSubpath();
  QPainterPath inner;
  inner.moveTo(50, 52);
  inner.cubicTo(56, 62, 66, 68, 64, 78);
  inner.cubicTo(62, 86, 56, 89, 50, 89);
  inner.cubicTo(43, 89, 36, 85, 36, 77);
  inner.cubicTo(36, 68, 46, 62, 50, 52);
  inner.closeSubpath();
  // The inner tongue is cut out of the outer flame, leaving a hole through which the tile shows.
  return outer.subtracted(inner);
}

QPainterPath bolt() {
  // A single zigzag outline; no stroking is needed because it is already an area.
  return polygon({{60, 4}, {22, 56}, {45, 56}, {36, 96}, {78, 40}, {55, 40}, {68, 4}});
}

QPainterPath crystal() {
  auto hexagon = [](qreal r) {
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
      const qreal a = std::numbers::pi / 2 + i * std::numbers::pi / 3;
      poly << QPointF(50 + r * std::cos(a), 50 - r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
  };
  // A hexagonal ring, the area between radius 46 and 36, with a diamond joined at its centre; the
  // first corner sits straight up, at angle π/2.
  QPainterPath ring = hexagon(46).subtracted(hexagon(36));
  return ring.united(polygon({{50, 26}, {68, 50}, {50, 74}, {32, 50}}));
}

QPainterPath swirl() {
  QPainterPath spiral;
  const int steps = 120;
  for (int i = 0; i <= steps; ++i) {
    const qreal t = static_cast<qreal>(i) / steps;
    // Over 121 points the angle reaches 3.4π, 1.7 turns, while the radius shrinks from 42 to 6.3,
    // giving an inward spiral.
    const qreal a = t * 3.4 * std::numbers::pi;
    const qreal r = 42 * (1 - 0.85 * t);
    const QPointF pt(50 + r * std::cos(a), 50 + r * std::sin(a));
    if (i == 0) {
      spiral.moveTo(pt);
    } else {
      spiral.lineTo(pt);
    }
  }
  return stroked(spiral, 8);
}

QPainterPath elementGlyph(const std::string& element) {
  if (element == "cryo") return snowflake();
  if (element == "pyro") return flame();
  if (element == "electro") return bolt();
  if (element == "geo") return crystal();
  if (element == "anemo") return swirl();
  // Any other element gets a plain disc of radius 30 in the middle of the box.
  QPainterPath dot;
  dot.addEllipse(QPointF(50, 50), 30, 30);
  return dot;
}

// ------------------------------------------------------- weapon silhouettes

// Blades and shafts are drawn upright in the 0..100 box, tip at the top, then
// laid on the diagonal.
QPainterPath sword() {
  // Blade from the tip at y 4 down to 66, then guard, grip and pommel below it, all centred on x
  // 50 so the turn about (50, 50) keeps it centred.
  QPainterPath p = polygon({{50, 4}, {55, 13}, {55, 66}, {45, 66}, {45, 13}});
  p.addRoundedRect(QRectF(33, 66, 34, 6), 3, 3);
  p.addRoundedRect(QRectF(47, 72, 6, 16), 2, 2);
  p.addEllipse(QPointF(50, 91), 5, 5);
  return p.simplified();
}

QPainterPath claymore() {
  QPainterPath p = polygon({{50, 0}, {59, 12}, {59, 64}, {41, 64}, {41, 12}});
  p = p.subtracted(polygon({{49, 16}, {51, 16}, {51, 58}, {49, 58}}));  // fuller groove
  p.addRoundedRect(QRectF(27, 64, 46, 8), 4, 4);
  p.addRoundedRect(QRectF(46.5, 72, 7, 18), 2, 2);
  p.addEllipse(QPointF(50, 93), 6, 6);
  return p.simplified();
}

QPainterPath polearm() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.cubicTo(58, 8, 58, 18, 50, 26);
  p.cubicTo(42, 18, 42, 8, 50, 0);
  p.closeSubpath();
  p.addRoundedRect(QRectF(42, 25, 16, 4), 2, 2);
  p.addRoundedRect(QRectF(47.8, 28, 4.4, 71), 2, 2);
  p.addEllipse(QPointF(50, 32), 3.5, 3.5);
  return p.simplified();
}

QPainterPath bow() {
  QPainterPath limb;
  limb.moveTo(34, 6);
  limb.cubicTo(84, 22, 84, 78, 34, 94);
  // The limb is a stroked curve bulging right from (34, 6) to (34, 94); string, arrow shaft, head
  // and fletching are united onto it, and the grip rectangle is added last.
  QPainterPath p = stroked(limb, 7);
  QPainterPath string;
  string.moveTo(34, 6);
  string.lineTo(34, 94);
  p = p.united(stroked(string, 2.2));
  QPainterPath shaft;
  shaft.moveTo(14, 50);
  shaft.lineTo(84, 50);
  p = p.united(stroked(shaft, 3));
  p = p.united(polygon({{96, 50}, {82, 43}, {85, 50}, {82, 57}}));
  p = p.united(polygon({{12, 50}, {4, 42}, {10, 42}, {20, 50}, {10, 58}, {4, 58}}));
  p.addRoundedRect(QRectF(66, 42, 8, 16), 3, 3);
  return p.simplified();
}

QPainterPath catalyst() {
  QPainterPath cover;
  cover.addRoundedRect(QRectF(20, 12, 60, 76), 6, 6);
  QPainterPath grooveOuter, grooveInner;
  grooveOuter.addRoundedRect(QRectF(32, 20, 40, 60), 3, 3);
  grooveInner.addRoundedRect(QRectF(35, 23, 34, 54), 2, 2);
  QPainterPath spine;
  spine.addRect(QRectF(26.5, 12, 2.5, 76));
  // Cover minus a thin frame ring, minus the spine strip, minus a diamond; the smaller diamond
  // added back leaves only a diamond-shaped gap around it.
  QPainterPath p = cover.subtracted(grooveOuter.subtracted(grooveInner)).subtracted(spine);
  p = p.subtracted(polygon({{52, 36}, {64, 50}, {52, 64}, {40, 50}}));
  p = p.united(polygon({{52, 41}, {60, 50}, {52, 59}, {44, 50}}));
  QPainterPath pages;
  pages.addRoundedRect(QRectF(24, 86, 54, 5), 2, 2);
  return p.united(pages).simplified();
}

// The turns lay upright blades and shafts on the diagonal, and a scale above 1 lengthens them
// along it; the catalyst, and any type not named here, is drawn upright and unscaled.
QPainterPath weaponSilhouette(const std::string& type) {
  if (type == "sword") return rotatedAboutCentre(sword(), 45, 1.2);
  if (type == "claymore") return rotatedAboutCentre(claymore(), 45, 1.2);
  if (type == "polearm") return rotatedAboutCentre(polearm(), 45, 1.25);
  if (type == "bow") return rotatedAboutCentre(bow(), -45, 1.05);
  return catalyst();
}

// The weapon type of every weapon that has a picture.
std::string weaponType(const std::string& id) {
  // Built once, on the first call, by the lambda; later calls only look up.
  static const std::map<std::string, std::string> types = [] {
    std::map<std::string, std::string> m;
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"bow", {"amos",         "skywardharp",    "alleyhunter",      "blackcliffwarbow",
                 "compoundbow",  "elegyfortheend", "favoniuswarbow",   "prototypecrescent",
                 "rust",         "sacrificialbow", "thestringless",    "theviridescenthunt",
                 "windblumeode", "slingshot",      "sharpshooteroath", "recurvebow",
                 "messenger",    "ebonybow",       "thunderingpulse",  "polarstar",
                 "hamayumi"}},
        {"sword",
         {"mistsplitterreforged", "skywardblade", "amenomakageuchi", "blackclifflongsword",
          "theblacksword", "jadecutter"}},
        {"claymore",
         {"brokenpines", "redhorn", "wolf", "sealord", "serpent", "snowtomb", "unforged",
          "skywardpride"}},
        {"polearm",
         {"engulfinglightning", "skywardspine", "catch", "homa", "deathmatch",
          "primordialjadewingedspear", "dragonsbane", "blacktassel", "favoniuslance", "vortex",
          "whitetassel", "dragonspine", "crescentpike"}},
        {"catalyst", {"kagura", "memoryofdust", "lostprayer", "skywardatlas", "widsith"}},
    };
    for (const auto& [type, ids] : groups) {
      // Each type name maps to itself, so the type ids among the weapon images resolve too, and
      // weaponPicture tells them apart by type equal to id.
      m[type] = type;
      for (const char* id : ids) m[id] = type;
    }
    return m;
  }();
  auto it = types.find(id);
  // An id in no group gives an empty string, which main reports and skips.
  return it != types.end() ? it->second : std::string();
}

// ------------------------------------------------------------ slot glyphs

QPainterPath flowerGlyph(int petals, qreal petalLength, qreal petalWidth, qreal core) {
  QPainterPath p;
  for (int i = 0; i < petals; ++i) {
    QPainterPath petal;
    // Each petal is an ellipse standing on the centre and reaching petalLength up; copies are
    // turned by 360/petals degrees, e.g. 72° for five, and united.
    petal.addEllipse(QRectF(50 - petalWidth / 2, 50 - petalLength, petalWidth, petalLength));
    p = p.united(rotatedAboutCentre(petal, i * 360.0 / petals));
  }
  QPainterPath centre;
  centre.addEllipse(QPointF(50, 50), core, core);
  // With core 0 the subtracted disc is empty and the petals stay whole; the slot icon's core of 8
  // opens a hole in the middle.
  return p.subtracted(centre);
}

QPainterPath plumeGlyph() {
  QPainterPath vane;
  vane.moveTo(78, 6);
  vane.cubicTo(92, 30, 70, 66, 34, 76);
  vane.cubicTo(28, 60, 44, 20, 78, 6);
  vane.closeSubpath();
  QPainterPath quill;
  quill.moveTo(76, 12);
  quill.cubicTo(60, 40, 40, 66, 16, 94);
  // The quill stroke is cut out of the vane, leaving a line through it, and the stem stroke
  // continues it below the vane.
  QPainterPath p = vane.subtracted(stroked(quill, 3));
  QPainterPath stem;
  stem.moveTo(36, 70);
  stem.lineTo(16, 94);
  return p.united(stroked(stem, 4)).simplified();
}

QPainterPath sandsGlyph() {
  QPainterPath p;
  p.addRoundedRect(QRectF(22, 8, 56, 8), 3, 3);
  p.addRoundedRect(QRectF(22, 84, 56, 8), 3, 3);
  QPainterPath glass;
  glass.moveTo(28, 16);
  glass.lineTo(72, 16);
  glass.cubicTo(72, 34, 56, 44, 54, 50);
  glass.cubicTo(56, 56, 72, 66, 72, 84);
  glass.lineTo(28, 84);
  glass.cubicTo(28, 66, 44, 56, 46, 50);
  glass.cubicTo(44, 44, 28, 34, 28, 16);
  glass.closeSubpath();
  QPainterPath hollow;
  hollow.moveTo(34, 20);
  hollow.lineTo(66, 20);
  hollow.cubicTo(66, 32, 52, 42, 50, 48);
  hollow.cubicTo(48, 42, 34, 32, 34, 20);
  hollow.closeSubpath();
  // Only the upper bulb is hollowed, so the lower bulb stays solid between the caps.
  return p.united(glass.subtracted(hollow)).simplified();
}

QPainterPath gobletGlyph() {
  QPainterPath bowl;
  bowl.moveTo(18, 10);
  bowl.lineTo(82, 10);
  bowl.cubicTo(82, 40, 68, 56, 50, 56);
  bowl.cubicTo(32, 56, 18, 40, 18, 10);
  bowl.closeSubpath();
  // A thin bar is cut out just under the rim before the stem and foot are added.
  QPainterPath p = bowl.subtracted(polygon({{26, 16}, {74, 16}, {74, 20}, {26, 20}}));
  p.addRoundedRect(QRectF(46, 54, 8, 26), 2, 2);
  p.addRoundedRect(QRectF(28, 80, 44, 9), 4, 4);
  return p.simplified();
}

QPainterPath circletGlyph() {
  QPainterPath p = polygon({{12, 72}, {18, 30}, {34, 54}, {50, 18}, {66, 54}, {82, 30}, {88, 72}});
  p.addRoundedRect(QRectF(12, 72, 76, 12), 4, 4);
  QPainterPath gems;
  gems.addEllipse(QPointF(50, 60), 6, 6);
  gems.addEllipse(QPointF(30, 66), 4, 4);
  gems.addEllipse(QPointF(70, 66), 4, 4);
  // The three gems are cut out last, as holes through both the points and the band.
  return p.simplified().subtracted(gems);
}

// ---------------------------------------------------------------- pictures

QImage characterIcon(const drovank::game::CharacterInfo& info) {
  QImage img = canvas(kIconSize);
  QPainter p(&img);
  prepare(p);
  const QRectF r(4, 4, kIconSize - 8, kIconSize - 8);
  tile(p, r, elementShade(info.element), 24);
  // The element glyph is laid faintly in the top-right corner, behind the initials drawn next.
  fillGlyph(p, elementGlyph(info.element), QRectF(64, 10, 54, 54), QColor(255, 255, 255, 60));
  fittedText(p, r, label(info.en), Qt::white, 56);
  p.setPen(QPen(QColor(255, 255, 255, 150), 3));
  p.setBrush(Qt::NoBrush);
  // Inset by half the 3 px pen width, so the border's outer edge meets the tile's edge.
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 22, 22);
  return img;
}

QImage characterPortrait(const drovank::game::CharacterInfo& info) {
  QImage img = canvas(kPortraitSize);
  QPainter p(&img);
  prepare(p);
  const Shade s = elementShade(info.element);
  const QRectF r(0, 0, kPortraitSize, kPortraitSize);
  QRadialGradient g(QPointF(kPortraitSize * 0.35, kPortraitSize * 0.3), kPortraitSize * 0.9);
  g.setColorAt(0, s.light);
  g.setColorAt(1, s.dark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);  // full bleed: the panel scales it to cover itself
  fillGlyph(p, elementGlyph(info.element), QRectF(200, 30, 330, 330), QColor(255, 255, 255, 45));
  // Large initials fill the upper part and the full name is written below them, each shrunk to fit
  // its own box.
  fittedText(p, QRectF(0, 70, kPortraitSize, 300), label(info.en), Qt::white, 220);
  fittedText(p, QRectF(20, 380, kPortraitSize - 40, 80), QString::fromStdString(info.en), Qt::white,
             54);
  return img;
}

QImage elementIcon(const std::string& element) {
  QImage img = canvas(kIconSize);
  QPainter p(&img);
  prepare(p);
  const Shade s = elementShade(element);
  QRadialGradient g(QPointF(48, 40), 90);
  g.setColorAt(0, s.light);
  g.setColorAt(1, s.dark);
  p.setPen(QPen(Qt::white, 4));
  p.setBrush(g);
  // A disc with a 4 px white ring, its gradient lit from above and left of centre.
  p.drawEllipse(QRectF(4, 4, kIconSize - 8, kIconSize - 8));
  fillGlyph(p, elementGlyph(element), QRectF(22, 22, 84, 84), Qt::white);
  return img;
}

QImage weaponPicture(const std::string& id) {
  const std::string type = weaponType(id);
  QImage img = canvas(kPictureSize);
  QPainter p(&img);
  prepare(p);
  if (type == id) {  // a type id: the bare icon of the "Custom" weapon
    // Type ids get no tile and no label, only the slate silhouette.
    fillGlyph(p, weaponSilhouette(type), QRectF(20, 20, 216, 216), kSlate);
    return img;
  }
  const QRectF r(6, 6, kPictureSize - 12, kPictureSize - 12);
  tile(p, r, shadeFor(id), 32);
  const QRectF art(34, 14, 188, 188);
  const QPainterPath shape = weaponSilhouette(type);
  // The same silhouette is filled first offset by (4, 5) in translucent black as a drop shadow,
  // then in white on top.
  fillGlyph(p, shape, art.translated(4, 5), QColor(0, 0, 0, 60));
  fillGlyph(p, shape, art, Qt::white);
  // The label strip covers the bottom 48 px; trimmed by 70 px on each side it becomes a 104 px
  // wide pill from x 76 to 180 holding the initials.
  const QRectF band(r.left(), 196, r.width(), 48);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(band.adjusted(70, 2, -70, -6), 18, 18);
  fittedText(p, band.adjusted(70, 2, -70, -6), label(drovank::artwork::weaponName(id)), Qt::white,
             30, false);
  return img;
}

QImage setPicture(const std::string& id) {
  QImage img = canvas(kPictureSize);
  QPainter p(&img);
  prepare(p);
  const Shade s = shadeFor(id);
  const QRectF r(6, 6, kPictureSize - 12, kPictureSize - 12);
  tile(p, r, s, 32);
  const QRectF art(18, 18, 220, 220);
  // The flower is drawn twice, shadow then white, as for weapons, and the dark disc drawn next
  // covers its centre, where the initials go.
  fillGlyph(p, flowerGlyph(5, 46, 30, 0), art.translated(4, 5), QColor(0, 0, 0, 50));
  fillGlyph(p, flowerGlyph(5, 46, 30, 0), art, QColor(255, 255, 255, 235));
  p.setPen(QPen(Qt::white, 4));
  p.setBrush(s.dark);
  const QPointF c = art.center();
  p.drawEllipse(c, 46, 46);
  fittedText(p, QRectF(c.x() - 44, c.y() - 44, 88, 88), label(drovank::artwork::setName(id)),
             Qt::white, 40, false);
  return img;
}

QImage slotIcon(const QPainterPath& glyph) {
  QImage img = canvas(kIconSize);
  QPainter p(&img);
  prepare(p);
  // Only the slate glyph is drawn, with a 10 px margin, on a transparent background.
  fillGlyph(p, glyph, QRectF(10, 10, kIconSize - 20, kIconSize - 20), kSlate);
  return img;
}

// Counted by save and by each skipped table entry; any non-zero count makes main exit with 1.
int failures = 0;

// Writes 8-bit RGBA rows with no PNG row filter, zlib at level 9. The flat artwork packs as
// small or smaller unfiltered, and the app's decoder then has no filters to undo: at start-up
// that halves the time spent decoding pictures. Plain C data only here, because libpng reports
// errors by longjmp.
bool writeUnfilteredPng(const char* file, const unsigned char* pixels, int width, int height,
                        int bytesPerLine, int dotsPerMeterX, int dotsPerMeterY) {
  std::FILE* out = std::fopen(file, "wb");
  if (!out) return false;
  // If creating either libpng struct fails, info stays null, nothing is written and ok stays
  // false.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = false;  // read after a longjmp
  // setjmp returns 0 on the direct call; a libpng error jumps back here with a non-zero value,
  // skipping the rest with ok still false.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    // The image's resolution is stored only when both axes are known.
    if (dotsPerMeterX > 0 && dotsPerMeterY > 0) {
      png_set_pHYs(png, info, static_cast<png_uint_32>(dotsPerMeterX),
                   static_cast<png_uint_32>(dotsPerMeterY), PNG_RESOLUTION_METER);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_write_info(png, info);
    // The row index is widened before multiplying, so the byte offset is computed in ptrdiff_t
    // rather than int.
    for (int y = 0; y < height; ++y) png_write_row(png, pixels + std::ptrdiff_t{y} * bytesPerLine);
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose runs on every path; the result is true only if libpng finished and the file closed
  // without error.
  return std::fclose(out) == 0 && ok;
}

void save(const QImage& img, const QDir& root, const std::string& path) {
  const QString file = root.filePath(QString::fromStdString(path));
  // Creates missing parent folders, e.g. images/weapon under the resources dir.
  QDir().mkpath(QFileInfo(file).absolutePath());
  // RGBA8888 holds straight, not premultiplied, alpha with bytes in R, G, B, A order, the layout
  // the PNG header declares.
  const QImage rgba = img.convertToFormat(QImage::Format_RGBA8888);
  if (!writeUnfilteredPng(QFile::encodeName(file).constData(), rgba.constBits(), rgba.width(),
                          rgba.height(), static_cast<int>(rgba.bytesPerLine()),
                          rgba.dotsPerMeterX(), rgba.dotsPerMeterY())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    // A failed write is counted and the run goes on with the other pictures.
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Without a platform set, Qt runs offscreen, so no display is needed; a platform already set is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Checked after QGuiApplication has taken its own options out of argc and argv, so only the
  // resources dir may remain.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources dir>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  int written = 0;

  // Each character gives two pictures, an icon and a portrait, saved at the paths its table row
  // names.
  for (const auto& [id, info] : characterinfo()) {
    save(characterIcon(info), root, info.iconimage);
    save(characterPortrait(info), root, info.splashimage);
    written += 2;
  }
  for (const auto& [element, path] : elementimages()) {
    save(elementIcon(element), root, path);
    ++written;
  }
  for (const auto& [id, path] : weaponimages()) {
    // An id with no type cannot be drawn, so it is reported as a failure and skipped.
    if (weaponType(id).empty()) {
      std::fprintf(stderr, "no weapon type known for %s\n", id.c_str());
      ++failures;
      continue;
    }
    // Only real weapons need a name for their label; the type ids are drawn bare.
    if (weaponType(id) != id && drovank::artwork::weaponName(id).empty()) {
      std::fprintf(stderr, "no name known for weapon %s\n", id.c_str());
      ++failures;
      continue;
    }
    save(weaponPicture(id), root, path);
    ++written;
  }
  for (const auto& [id, path] : artifactsetimages()) {
    // A set without a table name is reported and skipped.
    if (drovank::artwork::setName(id).empty()) {
      std::fprintf(stderr, "no name known for set %s\n", id.c_str());
      ++failures;
      continue;
    }
    save(setPicture(id), root, path);
    ++written;
  }
  // The slot icons come from no table; their paths are fixed here.
  const std::pair<const char*, QPainterPath> slotPictures[] = {
      {"images/Icon_Flower_of_Life.png", flowerGlyph(5, 40, 26, 8)},
      {"images/Icon_Plume_of_Death.png", plumeGlyph()},
      {"images/Icon_Sands_of_Eon.png", sandsGlyph()},
      {"images/Icon_Goblet_of_Eonothem.png", gobletGlyph()},
      {"images/Icon_Circlet_of_Logos.png", circletGlyph()},
  };
  for (const auto& [path, glyph] : slotPictures) {
    // Converting to straight alpha first gives the pixels a decoded PNG would have; the smooth
    // scale to 84 px then runs on those.
    const QImage drawn = slotIcon(glyph).convertToFormat(QImage::Format_ARGB32);
    save(drawn.scaled(QSize(kSlotIconStored, kSlotIconStored), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation),
         root, path);
    ++written;
  }

  // Exit status 1 when anything was skipped or failed to write; a wrong argument count exits with
  // 2.
  std::printf("%d pictures written under %s\n", written - failures, qPrintable(root.path()));
  return failures == 0 ? 0 : 1;
}
