// Writes the program's beep: a short, soft tone as a 16-bit mono WAV file.
// The pupil hears it for "wrong" and for "end of the list", so it must be
// clear but not harsh: a sine with a quick rise and a gentle fall.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;          // samples a second
constexpr double kSeconds = 0.18;
constexpr double kFrequency = 660;    // Hz
constexpr double kRise = 0.005;       // seconds
constexpr double kFall = 0.05;        // seconds for the tone to fall to 1/e
constexpr double kLoudness = 0.45;    // of the loudest sample there is

void Put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "gebruik: maketone UIT.wav\n";
        return 2;
    }
    const int samples = int(kRate * kSeconds);
    std::vector<unsigned char> wav;
    PutTag(wav, "RIFF");
    Put32(wav, std::uint32_t(36 + 2 * samples));
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    Put32(wav, 16);
    Put16(wav, 1);             // PCM
    Put16(wav, 1);             // mono
    Put32(wav, kRate);
    Put32(wav, kRate * 2);     // bytes a second
    Put16(wav, 2);             // bytes a sample
    Put16(wav, 16);            // bits a sample
    PutTag(wav, "data");
    Put32(wav, std::uint32_t(2 * samples));
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        const double envelope = std::min(1.0, t / kRise) * std::exp(-t / kFall);
        const double value = kLoudness * envelope * std::sin(2 * std::numbers::pi * kFrequency * t);
        Put16(wav, std::uint16_t(std::int16_t(std::lround(value * 32767))));
    }
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    return file ? 0 : 1;
}
