/*
 * Synthesises sound effects from notes written in XML and saves each as a WAV file. Every voice of
 * a sound starts at time zero and adds its notes to one shared buffer of samples, which grows as
 * needed. Sums may pass full scale while mixing; they are clamped only when the finished buffer is
 * encoded.
 */
#include "Converters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <sstream>

namespace
{

// The rate at which the game opens its sound device, so that an effect is not resampled as it is loaded: resampling
// a half-second effect costs about a millisecond of the frame that first plays it.
constexpr int kSampleRate = 44100;
// Fading in over about 220 samples avoids the click of a sudden start.
constexpr double kAttackSeconds = 0.005;
// Three voices at full volume together reach 0.9, still below clipping.
constexpr double kLoudness = 0.3;

// The frequency of a note such as "A4" or "F#3".
double frequencyOf(const std::string& note)
{
    // The position in the text is the semitone, with dots for the sharps: C is 0, F is 5, A is 9.
    const size_t semitone = std::string("C.D.EF.G.A.B").find(note.front());
    if (semitone == std::string::npos || !std::isdigit(static_cast<unsigned char>(note.back())))
        throw ContentError("unknown note " + note);

    // Octave 4 times 12, plus 9 for A.
    constexpr int kSemitonesToA4 = 57;
    // "F#3" gives 36 + 5 + 1 = 42, 15 semitones below A4, or about 185 Hz. The check above ensures
    // a second character, since a lone letter does not end in a digit.
    const int fromC0 = (note.back() - '0') * 12 + static_cast<int>(semitone) + (note[1] == '#' ? 1 : 0);
    return 440 * std::exp2((fromC0 - kSemitonesToA4) / 12.0);
}

// Adds one fading note of a voice to the samples.
void mixNote(const TiXmlElement& voice, double frequency, double start, double seconds, std::vector<double>& samples)
{
    const std::string wave = textOr(voice, "wave", "sine");
    // The factor that the frequency has reached by the end of the note: 0.5 falls an octave.
    const double slide = numberOr(voice, "slide", 1);
    const double volume = numberOr(voice, "volume", 1) * kLoudness;
    const auto first = static_cast<size_t>(start * kSampleRate);
    const auto count = static_cast<size_t>(seconds * kSampleRate);
    // Never shrinks, so a short voice does not cut off a longer one mixed before it.
    samples.resize(std::max(samples.size(), first + count));

    // The same default seed for each note makes the output repeatable.
    std::minstd_rand random;
    double phase = 0, noise = 0;
    for (size_t index = 0; index < count; ++index)
    {
        const double progress = static_cast<double>(index) / count;
        // Adds up cycles step by step because the frequency changes during a slide; computing the
        // phase from the index would make it jump.
        phase += frequency * std::lerp(1.0, slide, progress) / kSampleRate;
        if (phase >= 1)
        {
            phase -= 1;
            // Noise gets a new value once a cycle, so a higher note sounds finer.
            noise = 2.0 * random() / random.max() - 1;
        }
        const double value = wave == "noise"      ? noise
                             : wave == "triangle" ? 4 * std::abs(phase - 0.5) - 1
                                                  : std::sin(2 * std::numbers::pi * phase);
        const double attack = std::min(1.0, progress * seconds / kAttackSeconds);
        samples[first + index] += value * volume * attack * std::pow(1 - progress, 2);
    }
}

void mixVoice(const TiXmlElement& voice, std::vector<double>& samples)
{
    const double beat = numberOr(voice, "beat", 0.1);
    // A ring longer than the beat makes notes overlap: with beat 0.1 and ring 0.3, the second
    // starts while the first still sounds. A "-" only lets a beat pass.
    const double ring = numberOr(voice, "ring", beat);
    std::istringstream notes(requiredText(voice, "notes"));
    double time = 0;
    for (std::string note; notes >> note; time += beat)
    {
        if (note != "-")
            mixNote(voice, frequencyOf(note), time, ring, samples);
    }
}

std::string littleEndian(size_t value, int bytes)
{
    std::string text;
    for (int byte = 0; byte < bytes; ++byte)
        text += static_cast<char>(value >> (8 * byte));
    return text;
}

// 16-bit mono PCM.
std::string encodeWav(const std::vector<double>& samples)
{
    std::string data;
    // Clamping comes before scaling, as a sum above 1 would otherwise wrap round to the opposite
    // sign.
    for (const double sample : samples)
        data += littleEndian(static_cast<size_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)), 2);

    const auto chunk = [](const char* id, const std::string& body) { return id + littleEndian(body.size(), 4) + body; };
    const std::string format = littleEndian(/*PCM*/ 1, 2) + littleEndian(/*channels*/ 1, 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(/*bytes a second*/ kSampleRate * 2, 4) +
                               littleEndian(/*bytes a sample*/ 2, 2) + littleEndian(/*bits*/ 16, 2);
    // A chunk's length counts its body alone, so the outer one covers "WAVE" and both inner chunks
    // with their headers.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace

Outputs convertSounds(const Task& task)
{
    const TiXmlDocument document = loadXml(task.source);
    Outputs outputs;
    for (const TiXmlElement* sound : childrenOf(*document.RootElement(), "sound"))
    {
        std::vector<double> samples;
        for (const TiXmlElement* voice : childrenOf(*sound, "voice"))
            mixVoice(*voice, samples);
        outputs.push_back(task.outputFolder / requiredText(*sound, "name"));
        writeFile(outputs.back(), encodeWav(samples));
    }
    return outputs;
}
