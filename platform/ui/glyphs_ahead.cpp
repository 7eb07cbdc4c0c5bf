#include "platform/ui/glyphs_ahead.h"

#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

namespace platform::ui {

namespace {

// One x position in each quarter Qt tells apart, in 1/64 of a device pixel: Qt rounds a position
// to 1/64 and keeps a fraction f as the quarter floor((f + 1) / 16), so 63 is a quarter of its own.
constexpr std::array<int, 5> kPositions = {0, 16, 32, 48, 63};
// Far outside the picture drawn on: the glyphs are made, none is blended.
constexpr double kOutside = -1024;
constexpr double kWidestLine = 1e6;

// What earlier ones drew, by font and pixel ratio: the characters, and the faces, so that the
// glyphs they hold stay kept as long as this. Fonts must not outlive the application's font
// database: it goes when the application does.
struct Drawn {
  QList<char32_t> characters;
  bool ligatures = false;
  std::vector<QRawFont> faces;
};

QHash<QString, Drawn>& drawnBefore() {
  static QHash<QString, Drawn>* drawn = nullptr;
  if (!drawn) {
    drawn = new QHash<QString, Drawn>;
    qAddPostRoutine([] { delete std::exchange(drawn, nullptr); });
  }
  return *drawn;
}

// Texts shaped a few at a time: one of these takes well under a millisecond.
constexpr qsizetype kCharactersShapedAtOnce = 16;

// Every pair of Latin letters, apart, one text for each first letter: what shaping joins of them
// is a glyph of its own.
const QStringList& latinLetterPairs() {
  static const QStringList pairs = [] {
    QString letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      letters.append(QChar(letter)).append(QChar(letter - 'A' + 'a'));
    QStringList texts;
    for (const QChar first : letters) {
      QString text;
      text.reserve(letters.size() * 3);
      for (const QChar second : letters)
        text.append(first).append(second).append(QChar(' '));
      texts.push_back(text);
    }
    return texts;
  }();
  return pairs;
}

// The characters (whole code points) apart, so that none joins another, a few to a text.
QStringList apart(const QList<char32_t>& characters) {
  QStringList texts;
  for (qsizetype at = 0; at < characters.size(); at += kCharactersShapedAtOnce) {
    QString text;
    for (const char32_t character : characters.mid(at, kCharactersShapedAtOnce))
      text.append(QString::fromUcs4(&character, 1)).append(QChar(' '));
    texts.push_back(text);
  }
  return texts;
}

// A glyph face and the glyphs of it to draw.
struct FaceGlyphs {
  QRawFont face;
  QList<quint32> glyphs;
};

// The glyphs `text` shapes to in `font`, by the face that draws each, as a label's line lays out.
void addShaped(std::vector<FaceGlyphs>& faces, const QFont& font, const QString& text) {
  if (text.isEmpty()) return;
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine().setLineWidth(kWidestLine);
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns())
    faces.push_back({run.rawFont(), run.glyphIndexes()});
}

// Paints what it is handed into a window-like target: Qt picks the glyph format by whether the
// painter draws a widget, so the glyphs are drawn as a label in a window draws them.
class Sheet : public QWidget {
public:
  std::function<void(QPainter&)> paint;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint(painter);
  }
};

// One for all, gone before the application object.
Sheet& sheet() {
  static QPointer<Sheet> shared;
  if (!shared) {
    shared = new Sheet;
    shared->resize(1, 1);
    qAddPostRoutine([] { delete shared.data(); });
  }
  return *shared;
}

} // namespace

struct GlyphsAhead::Glyphs {
  struct ToShape {
    QFont font;
    QString text;
    std::size_t drawing; // its font's place in `drawing`
  };
  double ratio = 1;
  QColor color;
  std::vector<ToShape> toShape;  // the last first
  std::vector<FaceGlyphs> faces; // what is left to draw, the last glyph first
  std::size_t left = 0;
  // Noted as drawn once all are.
  std::vector<std::pair<QString, Drawn>> drawing;
  QImage target{1, 1, QImage::Format_ARGB32_Premultiplied};

  bool done() const { return toShape.empty() && left == 0; }

  void shapeNext() {
    const ToShape next = std::move(toShape.back());
    toShape.pop_back();
    std::vector<FaceGlyphs> shaped;
    addShaped(shaped, next.font, next.text);
    Drawn& drawn = drawing[next.drawing].second;
    for (FaceGlyphs& face : shaped) {
      if (std::ranges::find(drawn.faces, face.face) == drawn.faces.end()) drawn.faces.push_back(face.face);
      auto same = std::ranges::find(faces, face.face, &FaceGlyphs::face);
      if (same == faces.end()) same = faces.insert(faces.end(), {face.face, {}});
      for (const quint32 glyph : face.glyphs)
        if (!same->glyphs.contains(glyph)) {
          same->glyphs.push_back(glyph);
          ++left;
        }
    }
    // Faces with nothing left to draw go first, out of the way of the drawing, which takes the last.
    std::ranges::stable_partition(faces, [](const FaceGlyphs& face) { return face.glyphs.isEmpty(); });
  }

  void drawNext(QPainter& painter, QGlyphRun& run) {
    FaceGlyphs& face = faces.back();
    run.setRawFont(face.face);
    run.setGlyphIndexes(QList<quint32>(kPositions.size(), face.glyphs.back()));
    painter.drawGlyphRun({0, 0}, run);
    face.glyphs.pop_back();
    --left;
    while (!faces.empty() && faces.back().glyphs.isEmpty())
      faces.pop_back();
  }

  void noteDrawn() {
    for (auto& [key, drawn] : std::exchange(drawing, {})) {
      Drawn& before = drawnBefore()[key];
      before.characters += drawn.characters;
      before.ligatures = before.ligatures || drawn.ligatures;
      for (QRawFont& face : drawn.faces)
        if (std::ranges::find(before.faces, face) == before.faces.end())
          before.faces.push_back(std::move(face));
    }
  }
};

GlyphsAhead::GlyphsAhead(const std::vector<QFont>& fonts, const QString& characters, double devicePixelRatio,
                         QColor color)
    : glyphs_(std::make_unique<Glyphs>()) {
  glyphs_->ratio = devicePixelRatio;
  glyphs_->color = color;
  for (const QFont& font : fonts) {
    QString key = font.key() + QChar(0) + QString::number(devicePixelRatio) + QChar(0) +
                  QString::number(color.rgba64());
    if (std::ranges::find(glyphs_->drawing, key, &std::pair<QString, Drawn>::first) != glyphs_->drawing.end())
      continue;
    const Drawn& before = drawnBefore()[key];
    Drawn drawn;
    for (const char32_t character : characters.toUcs4())
      if (!before.characters.contains(character) && !drawn.characters.contains(character))
        drawn.characters.push_back(character);
    drawn.ligatures = !before.ligatures;
    QStringList texts = apart(drawn.characters);
    if (drawn.ligatures) texts += latinLetterPairs();
    for (QString& text : texts)
      glyphs_->toShape.push_back({font, std::move(text), glyphs_->drawing.size()});
    glyphs_->drawing.emplace_back(std::move(key), std::move(drawn));
  }
  std::ranges::reverse(glyphs_->toShape);
  if (glyphs_->done()) glyphs_->noteDrawn();
}

GlyphsAhead::~GlyphsAhead() = default;

bool GlyphsAhead::rasteriseFor(double milliseconds) {
  Glyphs& glyphs = *glyphs_;
  if (glyphs.done()) return false;
  QElapsedTimer clock;
  clock.start();
  const auto timeLeft = [&] { return double(clock.nsecsElapsed()) < milliseconds * 1e6; };
  bool worked = false;
  while (!glyphs.toShape.empty() && (!worked || timeLeft())) {
    glyphs.shapeNext();
    worked = true;
  }
  if (glyphs.left > 0 && (!worked || timeLeft())) {
    Sheet& drawer = sheet();
    drawer.paint = [&](QPainter& painter) {
      painter.setTransform(QTransform::fromScale(glyphs.ratio, glyphs.ratio));
      painter.setPen(glyphs.color);
      QList<QPointF> positions;
      for (const int position : kPositions)
        positions.push_back(QPointF((kOutside + position / 64.0) / glyphs.ratio, kOutside / glyphs.ratio));
      QGlyphRun run;
      run.setPositions(positions);
      do
        glyphs.drawNext(painter, run);
      while (glyphs.left > 0 && timeLeft());
    };
    drawer.render(&glyphs.target);
    drawer.paint = nullptr;
  }
  if (!glyphs.done()) return true;
  glyphs.noteDrawn();
  return false;
}

void GlyphsAhead::rasteriseWhenIdle(std::shared_ptr<GlyphsAhead> glyphs) {
  constexpr double kSliceMilliseconds = 1;
  services::MainQueue::main().whenIdle([glyphs = std::move(glyphs)]() mutable {
    if (glyphs->rasteriseFor(kSliceMilliseconds)) rasteriseWhenIdle(std::move(glyphs));
  });
}

} // namespace platform::ui
