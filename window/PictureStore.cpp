#include "PictureStore.h"

#include <QFileInfo>

#include <exception>
#include <memory>

#include "PictureFiles.h"

namespace kalvo {

namespace {
QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
}  // namespace

PictureStore::~PictureStore() = default;  // the reader joins

// One thread reads the files in turn; each picture is handed over as soon as
// it is ready, a file that cannot be read as its error.
// The thread reads each file by its absolute path: the working folder may
// change meanwhile.
void PictureStore::readAhead(const std::vector<QString>& relative) {
  std::vector<QString> paths;
  for (const QString& path : relative) paths.push_back(absolute(path));
  auto promises = std::make_shared<std::vector<std::promise<QImage>>>(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) ahead_[paths[i]] = (*promises)[i].get_future();
  reader_ = std::jthread([paths, promises] {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      try {
        (*promises)[i].set_value(readPicture(paths[i]));
      } catch (...) {
        (*promises)[i].set_exception(std::current_exception());
      }
    }
  });
}

QImage PictureStore::read(const QString& path) {
  const auto it = ahead_.find(absolute(path));
  if (it == ahead_.end()) return readPicture(path);
  std::future<QImage> ready = std::move(it->second);
  ahead_.erase(it);
  try {
    return ready.get();
  } catch (const PictureError&) {
    return readPicture(path);  // again, for the error in the caller's words
  }
}

const QPixmap* PictureStore::find(const QString& key) const {
  const auto it = made_.find(key);
  return it == made_.end() ? nullptr : &it->second;
}

void PictureStore::keep(const QString& key, const QPixmap& picture) {
  if (made_.size() >= MostKept) made_.clear();
  made_[key] = picture;
}

void PictureStore::forgetMade() {
  made_.clear();
  glyphs_.clear();
}

const PictureStore::Glyph* PictureStore::findGlyph(const QString& key) const {
  const auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

const PictureStore::Glyph& PictureStore::keepGlyph(const QString& key, Glyph glyph) {
  if (glyphs_.size() >= MostKept) glyphs_.clear();
  return glyphs_[key] = std::move(glyph);
}

}  // namespace kalvo
