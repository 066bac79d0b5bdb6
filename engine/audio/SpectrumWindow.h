#pragma once

namespace vantoro {

/// How samples are tapered before a spectrum is taken: later ones leak less into distant bins.
enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

}  // namespace vantoro
