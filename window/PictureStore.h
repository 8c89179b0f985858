#pragma once
// The window's pictures, each read from its file once. The start-up's
// pictures are read on a thread of their own while the window builds its
// controls: the notebook alone takes as long to decode as a fifth of the
// start-up. Every picture made for the screen is kept, so that the board's
// markers, loaded at every redraw, and the panels' pictures, loaded at every
// opening, come from memory, as do the keys' glyphs, which a host of a
// network game may load again and again. What is kept is bounded: the game
// has a small fixed set of pictures.

#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>
#include <map>
#include <thread>
#include <vector>

namespace kalvo {

class PictureStore {
 public:
  PictureStore() = default;
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;
  // Waits for a reading still under way.
  ~PictureStore();

  // Starts reading these files, in this order, on a thread of their own.
  // Call once.
  void readAhead(const std::vector<QString>& paths);

  // The picture of a file, from the reading ahead or read now; the same
  // pictures and errors as readPicture (PictureFiles.h) either way.
  QImage read(const QString& path);

  // A picture made for the screen, kept under a name of the caller's.
  const QPixmap* find(const QString& key) const;
  void keep(const QString& key, const QPixmap& picture);

  // A key's glyph and its disabled look, kept under a name of the caller's.
  struct Glyph {
    QImage glyph, disabled;
  };
  const Glyph* findGlyph(const QString& key) const;
  const Glyph& keepGlyph(const QString& key, Glyph glyph);

  // Far more than the game's pictures and glyphs, at both sizes; past it
  // the kept ones are let go and made again as they are asked for.
  static constexpr std::size_t MostKept = 256;
  std::size_t kept() const { return made_.size() + glyphs_.size(); }
  // Lets every picture and glyph made go: the window shows the other set.
  void forgetMade();

 private:
  std::map<QString, std::future<QImage>> ahead_;  // by absolute path
  std::map<QString, QPixmap> made_;
  std::map<QString, Glyph> glyphs_;
  std::jthread reader_;
};

}  // namespace kalvo
