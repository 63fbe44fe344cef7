// Packs the bundled pictures for the app at build time: each picture's pixels decoded as the
// app would decode them, so that showing one costs a copy instead of a PNG decode.
//   drovank_picturebake ROOT OUT FILE...
// writes OUT/<packedPath(FILE)> for each FILE under ROOT.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "services/picture_pixels.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: drovank_picturebake ROOT OUT FILE...\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const QString id = QString::fromLocal8Bit(argv[i]);
    const QImage image = drovank::pictures::decode(root.filePath(id));
    if (image.isNull()) {
      std::fprintf(stderr, "drovank_picturebake: cannot read %s\n", argv[i]);
      return 1;
    }
    const QString path = out.filePath(drovank::pictures::packedPath(id));
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(drovank::pictures::packed(image)) < 0 ||
        !file.commit()) {
      std::fprintf(stderr, "drovank_picturebake: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
