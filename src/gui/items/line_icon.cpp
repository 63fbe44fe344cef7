/*
 * Draws a named line icon by looking its name up in kIcons, turning the matching path string into
 * a QPainterPath once per name change and stroking that path whenever the item paints. parsePath
 * reads the path string and hands each arc to arcTo, which rebuilds it as cubic curves. paint maps
 * the 24-unit square onto `size` pixels and strokes with a round 2-unit pen in the chosen colour.
 * Each setter returns early on an unchanged value; otherwise it stores the value, asks for a
 * repaint and emits its signal.
 */
#include "items/line_icon.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace drovank {

namespace {

// One table entry: the name setName compares against, and a path written in the command subset
// parsePath reads.
struct Icon {
  const char* name;
  const char* path;
};

// Drawn on a 24-unit square with a 2-unit round stroke.
constexpr Icon kIcons[] = {
    // An arrow up from, or down onto, an open tray.
    {"upload", "M4 15 V20 H20 V15 M12 16 V4 M7 9 L12 4 L17 9"},
    {"download", "M4 15 V20 H20 V15 M12 4 V16 M7 11 L12 16 L17 11"},
    // Three nodes, the left one joined to the two on the right.
    {"share",
     "M18 5 L6 12 L18 19 M16.5 5 A1.5 1.5 0 1 0 19.5 5 A1.5 1.5 0 1 0 16.5 5 "
     "M4.5 12 A1.5 1.5 0 1 0 7.5 12 A1.5 1.5 0 1 0 4.5 12 "
     "M16.5 19 A1.5 1.5 0 1 0 19.5 19 A1.5 1.5 0 1 0 16.5 19"},
    // A clipboard: the board, its clip, and two lines of text on it.
    {"paste", "M8 5 H5 V21 H19 V5 H16 M8 3 H16 V7 H8 Z M9 12 H15 M9 16 H15"},
    {"link",
     "M9 15 L15 9 M11 6.5 L13 4.5 A4.6 4.6 0 0 1 19.5 11 L17.5 13 "
     "M13 17.5 L11 19.5 A4.6 4.6 0 0 1 4.5 13 L6.5 11"},
    {"copy", "M8 8 H19 V20 H8 Z M5 16 V4 H16"},
    {"video", "M3 6 H21 V18 H3 Z M10 9 L15 12 L10 15 Z"},
    {"build", "M4 4 H10 V10 H4 Z M14 4 H20 V10 H14 Z M4 14 H10 V20 H4 Z M14 14 H20 V20 H14 Z"},
    {"back", "M20 12 H5 M11 6 L5 12 L11 18"},
    // A cross.
    {"cancel", "M6 6 L18 18 M18 6 L6 18"},
};

// Side of the square the paths are written on; paint scales by size_ / kSquare, so the default
// size 20 gives 20 / 24 ≈ 0.83.
constexpr qreal kSquare = 24;

// An elliptical arc from `from` to `to` in SVG's endpoint form, as cubic pieces of at most a
// quarter turn each.
void arcTo(QPainterPath& path, QPointF from, qreal rx, qreal ry, qreal degrees, bool large,
           bool sweep, QPointF to) {
  // Equal ends give an arc of no length, and nothing is added to the path.
  if (from == to) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  // A zero radius gives a straight line to the end point.
  if (rx == 0 || ry == 0) {
    path.lineTo(to);
    return;
  }
  const qreal phi = degrees * std::numbers::pi / 180;
  const qreal c = std::cos(phi);
  const qreal s = std::sin(phi);
  // Half the chord from `to` to `from`, rotated by minus phi into the ellipse's own axes.
  const qreal hx = (from.x() - to.x()) / 2;
  const qreal hy = (from.y() - to.y()) / 2;
  const qreal x1 = c * hx + s * hy;
  const qreal y1 = -s * hx + c * hy;
  // Radii too small to join the ends grow until they just do.
  const qreal lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  // Scaling both radii by the square root of lambda makes `num` about zero, so the centre lands on
  // the chord's midpoint; the max below absorbs rounding just under zero.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  qreal coef = std::sqrt(std::max<qreal>(0, num / den));
  // Of the two possible centres, this sign picks the one that gives the requested large and sweep
  // flags.
  if (large == sweep) coef = -coef;
  const qreal cx1 = coef * rx * y1 / ry;
  const qreal cy1 = -coef * ry * x1 / rx;
  const qreal cx = c * cx1 - s * cy1 + (from.x() + to.x()) / 2;
  const qreal cy = s * cx1 + c * cy1 + (from.y() + to.y()) / 2;
  const qreal start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  qreal turn = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
  // The raw angle difference is pushed by a full turn so its sign follows `sweep`.
  if (sweep && turn < 0) turn += 2 * std::numbers::pi;
  if (!sweep && turn > 0) turn -= 2 * std::numbers::pi;
  // The 0.001 slack keeps an exact quarter turn in one piece; a half turn of pi gives ceil(pi /
  // (pi/2 + 0.001)) = 2 pieces.
  const int pieces = static_cast<int>(std::ceil(std::abs(turn) / (std::numbers::pi / 2 + 0.001)));
  const qreal step = turn / pieces;
  // Control-point distance along the tangent for a unit circle arc of `step` radians.
  const qreal t = 4.0 / 3.0 * std::tan(step / 4);
  const auto at = [&](qreal ux, qreal uy) {
    const qreal x = rx * ux;
    const qreal y = ry * uy;
    return QPointF(c * x - s * y + cx, s * x + c * y + cy);
  };
  for (int i = 0; i < pieces; ++i) {
    const qreal a = start + step * i;
    const qreal b = a + step;
    // The last piece ends exactly on `to`, so rounding leaves no gap before the next command.
    const bool last = i == pieces - 1;
    path.cubicTo(at(std::cos(a) - t * std::sin(a), std::sin(a) + t * std::cos(a)),
                 at(std::cos(b) + t * std::sin(b), std::sin(b) - t * std::cos(b)),
                 last ? to : at(std::cos(b), std::sin(b)));
  }
}

}  // namespace

QPainterPath LineIcon::parsePath(QStringView svg) {
  QPainterPath path;
  qsizetype at = 0;
  const auto skip = [&] {
    while (at < svg.size() && (svg[at].isSpace() || svg[at] == u',')) ++at;
  };
  // Takes the whole run of number characters, signs included, so numbers must be split by a space
  // or comma: "5-3" is one token, which fails.
  const auto number = [&]() -> std::optional<qreal> {
    skip();
    const qsizetype begin = at;
    while (at < svg.size() && (svg[at].isDigit() || svg[at] == u'.' || svg[at] == u'-' ||
                               svg[at] == u'+' || svg[at] == u'e' || svg[at] == u'E')) {
      ++at;
    }
    bool ok = false;
    const qreal value = svg.mid(begin, at - begin).toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
  };
  const auto numbers = [&](int count, qreal* out) {
    for (int i = 0; i < count; ++i) {
      const auto value = number();
      if (!value) return false;
      out[i] = *value;
    }
    return true;
  };
  // Numbers after a finished command with no new letter fall into the default case and end
  // parsing.
  for (skip(); at < svg.size(); skip()) {
    const QChar command = svg[at++];
    qreal v[7];
    // Read before the command runs: H and V keep the other coordinate from it, and A starts from
    // it.
    const QPointF here = path.currentPosition();
    switch (command.unicode()) {
      case 'M':
        // Too few numbers keeps whatever was drawn so far.
        if (!numbers(2, v)) return path;
        path.moveTo(v[0], v[1]);
        break;
      case 'L':
        if (!numbers(2, v)) return path;
        path.lineTo(v[0], v[1]);
        break;
      case 'H':
        if (!numbers(1, v)) return path;
        path.lineTo(v[0], here.y());
        break;
      case 'V':
        if (!numbers(1, v)) return path;
        path.lineTo(here.x(), v[0]);
        break;
      case 'A':
        if (!numbers(7, v)) return path;
        arcTo(path, here, v[0], v[1], v[2], v[3] != 0, v[4] != 0, QPointF(v[5], v[6]));
        break;
      case 'Z':
        path.closeSubpath();
        break;
      default:
        return path;
    }
  }
  return path;
}

LineIcon::LineIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setImplicitSize(size_, size_);
}

void LineIcon::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  // Cleared first, so an unknown name leaves an empty path, which paint skips.
  path_ = {};
  for (const Icon& icon : kIcons) {
    if (name_ == QLatin1String(icon.name)) path_ = parsePath(QString::fromLatin1(icon.path));
  }
  update();
  emit nameChanged();
}

void LineIcon::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit colorChanged();
}

void LineIcon::setSize(qreal size) {
  if (size == size_) return;
  size_ = size;
  setImplicitSize(size_, size_);
  update();
  emit sizeChanged();
}

void LineIcon::paint(QPainter* painter) {
  if (path_.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  // The scale comes before the pen, so the 2-unit width scales as well: about 1.67 pixels at size
  // 20.
  painter->scale(size_ / kSquare, size_ / kSquare);
  QPen pen(color_, 2);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter->setPen(pen);
  // With no brush, closed subpaths such as the clipboard's clip are outlined, not filled.
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(path_);
}

}  // namespace drovank
