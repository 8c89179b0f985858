#include "TuneCheck.h"

#include <cstdint>
#include <cstring>

namespace kalvo {

namespace {

constexpr int MostChunks = 256;  // a real tune has three or four
constexpr std::uint16_t Pcm = 1, Float = 3, Extensible = 0xFFFE;

std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

struct Format {
  std::uint32_t tag = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
};

Format readFormat(std::string_view fmt) {
  Format f{le(fmt, 0, 2), le(fmt, 2, 2),  le(fmt, 4, 4),
           le(fmt, 8, 4), le(fmt, 12, 2), le(fmt, 14, 2)};
  // The extensible form names the real kind in the first bytes of its GUID.
  if (f.tag == Extensible) f.tag = fmt.size() >= 40 && le(fmt, 16, 2) >= 22 ? le(fmt, 24, 2) : 0;
  return f;
}

std::string formatProblem(std::string_view fmt) {
  if (fmt.size() < 16) return "описание звука (fmt) слишком коротко";
  const Format f = readFormat(fmt);
  if (f.tag != Pcm && f.tag != Float)
    return "звук записан в неизвестном виде (" + std::to_string(f.tag) + ")";
  if (f.channels < 1 || f.channels > 8)
    return "неверное число каналов (" + std::to_string(f.channels) + ")";
  if (f.rate < 4000 || f.rate > 192000)
    return "неверная частота (" + std::to_string(f.rate) + " Гц)";
  const bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  const bool floatBits = f.bits == 32 || f.bits == 64;
  if (f.tag == Pcm ? !pcmBits : !floatBits)
    return "неверная разрядность (" + std::to_string(f.bits) + " бит)";
  if (f.blockAlign != f.channels * f.bits / 8 || f.byteRate != f.rate * f.blockAlign)
    return "неверный размер отсчёта";
  return {};
}

// The sample chunk: a 36-byte head whose loop count says how many 24-byte
// loops follow; every loop must lie within the sound.
std::string loopsProblem(std::string_view smpl, std::uint64_t frames) {
  if (smpl.size() < 36) return "неверные петли повтора (smpl)";
  const std::uint64_t loops = le(smpl, 28, 4);
  if (loops > (smpl.size() - 36) / 24) return "неверные петли повтора (smpl)";
  for (std::size_t i = 0; i < loops; ++i) {
    const std::size_t at = 36 + 24 * i;
    const std::uint32_t start = le(smpl, at + 8, 4), end = le(smpl, at + 12, 4);
    if (start > end || end >= frames) return "неверные петли повтора (smpl)";
  }
  return {};
}

struct Chunks {
  std::string_view fmt, data, smpl;
  int fmts = 0, datas = 0, smpls = 0;
};

std::string readChunks(std::string_view body, Chunks& c) {
  std::size_t at = 0;
  for (int n = 0; at < body.size(); ++n) {
    if (n == MostChunks) return "в файле слишком много частей";
    if (body.size() - at < 8) return "файл обрезан";
    const std::string_view id = body.substr(at, 4);
    const std::uint64_t size = le(body, at + 4, 4);
    at += 8;
    if (size > body.size() - at) return "файл обрезан: часть выходит за его конец";
    const std::string_view chunk = body.substr(at, size);
    if (id == "fmt ") c.fmt = chunk, ++c.fmts;
    if (id == "data") {
      if (c.fmts == 0) return "звук идёт раньше своего описания (fmt)";
      c.data = chunk, ++c.datas;
    }
    if (id == "smpl") c.smpl = chunk, ++c.smpls;
    at += size + (size & 1);  // chunks start on even offsets
  }
  return {};
}

// What the check approved: the format of the sound and where its whole
// frames lie in the bytes.
struct Approved {
  Format format;
  std::size_t soundAt = 0, soundBytes = 0;
};

std::string checkTune(std::string_view bytes, Approved& approved) {
  if (bytes.size() > LargestTune) return "файл слишком велик";
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return "это не звуковой файл WAV";
  const std::uint64_t riff = le(bytes, 4, 4);
  if (riff < 4 || riff > bytes.size() - 8) return "файл обрезан";
  Chunks c;
  if (std::string problem = readChunks(bytes.substr(12, riff - 4), c); !problem.empty())
    return problem;
  if (c.fmts != 1) return "в файле нет единственного описания звука (fmt)";
  if (c.datas != 1 || c.data.empty()) return "в файле нет звука (data)";
  if (std::string problem = formatProblem(c.fmt); !problem.empty()) return problem;
  approved.format = readFormat(c.fmt);
  const std::uint64_t frames = c.data.size() / approved.format.blockAlign;
  if (frames == 0) return "в файле нет звука (data)";
  if (c.smpls > 1) return "неверные петли повтора (smpl)";
  if (c.smpls == 1)
    if (std::string problem = loopsProblem(c.smpl, frames); !problem.empty()) return problem;
  approved.soundAt = static_cast<std::size_t>(c.data.data() - bytes.data());
  approved.soundBytes = frames * approved.format.blockAlign;
  return {};
}

void putLe(char* at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// RIFF, WAVE, a 16-byte fmt chunk and the head of the data chunk.
constexpr std::size_t PlainHead = 12 + 8 + 16 + 8;

void writePlainHead(char* head, const Format& f, std::uint32_t soundBytes, std::uint32_t pad) {
  std::memcpy(head, "RIFF", 4);
  putLe(head + 4, static_cast<std::uint32_t>(PlainHead - 8) + soundBytes + pad, 4);
  std::memcpy(head + 8, "WAVEfmt ", 8);
  putLe(head + 16, 16, 4);
  putLe(head + 20, f.tag, 2);
  putLe(head + 22, f.channels, 2);
  putLe(head + 24, f.rate, 4);
  putLe(head + 28, f.byteRate, 4);
  putLe(head + 32, f.blockAlign, 2);
  putLe(head + 34, f.bits, 2);
  std::memcpy(head + 36, "data", 4);
  putLe(head + 40, soundBytes, 4);
}

}  // namespace

std::string tuneProblem(std::string_view bytes) {
  Approved approved;
  return checkTune(bytes, approved);
}

// The sound lies after RIFF, WAVE, a fmt chunk of 16 bytes at least and the
// data chunk's head, so it moves towards the start, never over bytes still to
// be moved, and the tune is rewritten where it lies: one copy of it at a time.
std::string makePlainTune(std::string& bytes) {
  Approved approved;
  if (std::string problem = checkTune(bytes, approved); !problem.empty()) return problem;
  const std::size_t sound = approved.soundBytes, pad = sound & 1;
  std::memmove(bytes.data() + PlainHead, bytes.data() + approved.soundAt, sound);
  writePlainHead(bytes.data(), approved.format, static_cast<std::uint32_t>(sound),
                 static_cast<std::uint32_t>(pad));
  bytes.resize(PlainHead + sound);
  if (pad) bytes.push_back('\0');  // chunks end on even offsets
  return {};
}

}  // namespace kalvo
