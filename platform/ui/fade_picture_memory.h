#pragma once

// The pixels of the pictures that fades keep (see `View`), mapped apart from the heap: a burst of
// fades holds dozens of row-sized pictures at once (a screenful of rows fading out, one fading in,
// more when loads come quickly), and heap memory freed after them would stay with the process.
// Pixels given back are taken again while fades go on, without new page faults; once no fade goes
// on, they are unmapped at once, in the frame that ends the last fade. A view left translucent, or
// pulsing without end, keeps its picture while it shows, and that alone keeps none of them mapped.
// The pixels of one picture can also be made ready for a fade still to come, mapped and first
// touched a slice at a time: a window-sized picture is a thousand pages, which its fade's first
// frame would otherwise map and fault in. They are kept until a fade of their size takes them, or
// the window's size changes.

#include <cstddef>
#include <vector>

#include <QSize>

namespace platform::ui {

class FadePictureMemory {
public:
  /// Never torn down: a view destroyed after the statics still gives its picture back.
  static FadePictureMemory& shared();

  /// The bytes of a picture of `size`, four a pixel.
  static std::size_t bytesFor(QSize size);

  struct Taken {
    void* pixels = nullptr;
    /// All zero, as a transparent picture's: pixels just mapped or made ready, not those given back.
    bool transparent = false;
  };
  /// Pixels for `bytes`, those made ready when they are of that size. None when the pictures kept
  /// hold the most already, or the memory cannot be had.
  Taken take(std::size_t bytes);
  /// Gives back pixels taken, those of a picture noted at rest included.
  void giveBack(void* pixels, std::size_t bytes, bool resting);
  /// Notes that the view of a picture taken of `bytes` rests (its fade is over and it stays
  /// translucent, or it pulses without end), or fades again: a picture is taken for a fade that
  /// goes on.
  void setResting(std::size_t bytes, bool resting);

  /// Maps the pixels of a picture of `size` for the next fade of that size to take, in place of any
  /// made ready before; none are touched yet.
  void makeReady(QSize size);
  /// First-touches the next `bytes` of the pixels made ready; false once all are, or when none are
  /// ready (taken or dropped since).
  bool touchReady(std::size_t bytes);
  /// Unmaps the pixels made ready, when no fade has taken them.
  void dropReady();
  /// The bytes made ready and not taken yet.
  std::size_t readyBytes() const { return ready_.bytes; }
  /// The bytes of the pictures fades hold now.
  std::size_t takenBytes() const { return takenBytes_; }
  /// The bytes given back and kept mapped for the fades that go on.
  std::size_t unusedBytes() const { return unusedBytes_; }
  /// The bytes of every picture's pixels the process maps now.
  std::size_t mappedBytes() const { return mappedBytes_; }

private:
  struct Pixels {
    void* pixels = nullptr;
    std::size_t bytes = 0;
  };
  FadePictureMemory() = default;
  bool fadesGoOn() const;
  void unmapUnusedOnceNoFadeGoesOn();
  void unmapUnused();
  void* map(std::size_t bytes);
  void unmap(const Pixels& pixels);

  std::vector<Pixels> unused_;
  std::size_t unusedBytes_ = 0;
  std::size_t takenBytes_ = 0;
  std::size_t restingBytes_ = 0; ///< of those taken
  Pixels ready_;
  std::size_t readyTouched_ = 0;
  std::size_t mappedBytes_ = 0;
};

} // namespace platform::ui
