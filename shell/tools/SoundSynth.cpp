// Writes the game's sounds as 16-bit mono WAV files under the folder given as the only argument:
// Sound/Fx/cardFan, Sound/Fx/cardPlace3, Sound/Fx/Win and the music loops Sound/Music/Game and
// Sound/Music/Splash. Synthesised at build time so that no recorded sound lives in the sources.
// The output is the same on every run (a fixed noise seed).

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Used both to place samples and in the WAV header; the two must agree, or pitch and length would
// shift on playback.
constexpr int SampleRate = 22050;
constexpr double Tau = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// A fixed-seed generator, so builds are reproducible.
class Noise {
public:
    // Three shift-and-XOR steps turn a nonzero state into another nonzero state; dividing by the
    // largest 32-bit value then scales it to run from just above -1 up to 1.
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 4294967295.0 * 2.0 - 1.0;
    }

private:
    // Must not be zero: the shifts would keep it at zero and Next would return -1 for ever.
    std::uint32_t state_ = 2463534242u;
};

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * SampleRate), 0.0); }

// Adds a tone with a short attack and an exponential decay, starting at `at` seconds.
void AddTone(Samples& out, double at, double frequency, double seconds, double gain, double decay) {
    const auto start = static_cast<std::size_t>(at * SampleRate);
    const auto count = static_cast<std::size_t>(seconds * SampleRate);
    // A tone that runs past the buffer is cut, so the caller's Silence alone fixes the length of
    // the sound.
    for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double attack = std::min(1.0, t / 0.005);
        const double envelope = attack * std::exp(-t * decay);
        const double wave = std::sin(Tau * frequency * t) + 0.3 * std::sin(Tau * 2.0 * frequency * t);
        // Added to what is there, so overlapping tones mix; the sum may pass 1, which WriteWav
        // scales back.
        out[start + i] += gain * envelope * wave;
    }
}

// A burst of filtered noise: the papery sound of a card.
void AddSwish(Samples& out, Noise& noise, double at, double seconds, double gain, double smoothing) {
    const auto start = static_cast<std::size_t>(at * SampleRate);
    const auto count = static_cast<std::size_t>(seconds * SampleRate);
    double low = 0.0;
    for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        // A one-pole low-pass filter: low moves part of the way to each noise value, so smoothing
        // 1 would pass raw noise and smaller values sound duller.
        low += smoothing * (noise.Next() - low);
        // Zero at both ends and loudest before the middle: about 0.53 at t = 0.25 against 0.5 at t
        // = 0.5.
        const double envelope = std::sin(std::numbers::pi * t) * (1.0 - t);
        out[start + i] += gain * envelope * low;
    }
}

Samples CardFan() {
    Noise noise;
    Samples out = Silence(0.6);
    // Bursts start 0.06 s apart and last 0.12 s, so neighbours overlap by half and the seventh
    // ends at 0.48 s. They share one generator, so each gets different noise.
    for (int i = 0; i < 7; ++i) AddSwish(out, noise, 0.06 * i, 0.12, 0.9, 0.35);
    return out;
}

Samples CardPlace() {
    Noise noise;
    Samples out = Silence(0.18);
    AddSwish(out, noise, 0.0, 0.08, 1.0, 0.5);
    AddTone(out, 0.0, 180.0, 0.12, 0.25, 40.0);
    return out;
}

Samples Win() {
    Samples out = Silence(1.6);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) AddTone(out, 0.15 * i, notes[i], 1.0, 0.3, 3.0);
    // The closing pair starts at 0.6 s and lasts 1 s, ending where the 1.6 s buffer does.
    AddTone(out, 0.6, 783.99, 1.0, 0.2, 2.5);
    AddTone(out, 0.6, 1046.5, 1.0, 0.2, 2.5);
    return out;
}

// A gentle arpeggio over a chord sequence; `beat` seconds a note, two bars a chord.
Samples Music(const std::vector<std::vector<double>>& chords, double beat) {
    const int notesPerChord = 8;
    Samples out = Silence(beat * notesPerChord * static_cast<double>(chords.size()));
    double at = 0.0;
    for (const auto& chord : chords) {
        AddTone(out, at, chord[0] / 2.0, beat * notesPerChord, 0.12, 0.8);
        for (int n = 0; n < notesPerChord; ++n) {
            // The remainder walks a four-note chord twice in eight steps; a chord must have at
            // least one note. Each note lasts two beats and rings into the next, and the very last
            // is cut at the buffer's end.
            AddTone(out, at, chord[static_cast<std::size_t>(n) % chord.size()], beat * 2.0, 0.18, 4.0);
            at += beat;
        }
    }
    return out;
}

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::filesystem::create_directories(file.parent_path());
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    // Brings the loudest sample to 0.8 of full scale, about 26214, so gains matter only relative
    // to each other within a sound. A silent buffer gets scale 0 instead of a division by zero.
    const double scale = peak > 0.0 ? 0.8 / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(s * scale * 32767.0)));

    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian; shifting the bytes out gives that order on any host.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::int16_t v : pcm) u16(static_cast<std::uint16_t>(v));
    if (!out) throw std::runtime_error("can't write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_synth <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        WriteWav(root / "Sound/Fx/cardFan.wav", CardFan());
        WriteWav(root / "Sound/Fx/cardPlace3.wav", CardPlace());
        WriteWav(root / "Sound/Fx/Win.wav", Win());
        const double c[] = {261.63, 329.63, 392.0, 523.25};
        const double a[] = {220.0, 261.63, 329.63, 440.0};
        const double f[] = {174.61, 220.0, 261.63, 349.23};
        const double g[] = {196.0, 246.94, 293.66, 392.0};
        const auto chord = [](const double* notes) { return std::vector<double>(notes, notes + 4); };
        WriteWav(root / "Sound/Music/Game.wav", Music({chord(c), chord(a), chord(f), chord(g)}, 0.3));
        WriteWav(root / "Sound/Music/Splash.wav", Music({chord(f), chord(g), chord(c), chord(c)}, 0.25));
    } catch (const std::exception& error) {
        std::cerr << "sound_synth: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
