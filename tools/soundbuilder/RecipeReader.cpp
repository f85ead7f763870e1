/*
 * Parses the JSON of a recipe and its instruments into a Recipe, and refuses fields and names that
 * it does not know. ReadRecipe takes the settings of the whole sound first, since layers depend on
 * its length, loop flag and tempo, then merges each layer with its instrument and reads it. Values
 * pass through Fields, which picks a Convert overload by the type of the target and erases what it
 * has read, so Finish must come last.
 */
#include "RecipeReader.h"

#include <array>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

/// How far a layer that fills a whole loop overlaps itself.
constexpr float kLoopOverlapSeconds = 0.25f;

const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                         {"square", Wave::Square}, {"pluck", Wave::Pluck},       {"noise", Wave::Noise},
                                         {"rumble", Wave::Rumble}, {"crackle", Wave::Crackle}};

const std::map<std::string, FilterKind> kFilters{
    {"lowpass", FilterKind::LowPass}, {"bandpass", FilterKind::BandPass}, {"highpass", FilterKind::HighPass}};

const std::map<std::string, std::array<float, 3>> kVowelFormants{
    {"ah", {730, 1090, 2440}}, {"eh", {530, 1840, 2480}}, {"ee", {270, 2290, 3010}}, {"oh", {500, 840, 2410}},
    {"oo", {300, 870, 2240}},  {"uh", {640, 1190, 2390}}, {"er", {490, 1350, 1690}}, {"aa", {660, 1720, 2410}}};

template <class T>
const T& Named(const std::map<std::string, T>& table, const std::string& name) {
    const auto entry = table.find(name);
    if (entry == table.end()) throw std::invalid_argument("unknown name \"" + name + '"');
    return entry->second;
}

/// Runs `read`, and puts `place` in front of any error that it raises.
template <class Read>
void Within(const std::string& place, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        // Nested calls build up a path, such as `layer 2: wave: unknown name "sin"`.
        throw std::invalid_argument(place + ": " + error.what());
    }
}

template <class T>
void Convert(const Json& json, T& value) {
    // Serves plain numbers, flags and raw JSON. The overloads below win for their own types.
    json.get_to(value);
}

void Convert(const Json& json, Wave& wave) { wave = Named(kWaves, json.get<std::string>()); }
// A pair of rate and depth; at() throws when one is missing.
void Convert(const Json& json, Modulation& modulation) { modulation = {json.at(0), json.at(1)}; }
void Convert(const Json& json, Room& room) { room = {json.at("mix"), json.at("seconds")}; }

void Convert(const Json& json, Curve& curve) {
    std::vector<Curve::Key> keys;
    // A bare number is a constant. Anything else is rows of [seconds, value], whose order the
    // constructor of Curve checks.
    if (json.is_number())
        keys.push_back({0, json});
    else
        for (const Json& key : json) keys.push_back({key.at(0), key.at(1)});
    curve = Curve(keys);
}

void Convert(const Json& json, std::vector<Partial>& partials) {
    // The default holds one plain partial, which the file's list replaces rather than extends.
    partials.clear();
    // The decay is optional: [2, 0.5] is the octave at half gain, without decay.
    for (const Json& row : json) partials.push_back({row.at(0), row.at(1), row.size() > 2 ? row[2].get<float>() : 0});
}

/// Takes each field out of an object as it is read, so that what remains at the end is a misspelling.
class Fields {
public:
    explicit Fields(Json object) : _object(std::move(object)) {}

    bool Has(const std::string& name) const { return _object.contains(name); }

    template <class T>
    Fields& Read(const std::string& name, T& value) {
        // An absent field leaves `value` as it was, which is how the defaults survive.
        if (Has(name)) Within(name, [&] { Convert(_object[name], value); });
        _object.erase(name);
        return *this;
    }

    template <class T>
    T Take(const std::string& name, T value) {
        Read(name, value);
        return value;
    }

    void Finish() const {
        if (!_object.empty()) throw std::invalid_argument("unknown field \"" + _object.begin().key() + '"');
    }

private:
    Json _object;
};

std::vector<Curve> ReadFormants(const Json& vowels, float throat) {
    std::vector<Curve> formants;
    // Makes one curve per formant, each running through all the vowels: from "ah" to "ee" the
    // first glides from 730 to 270 Hz. Without vowels the list stays empty, and RenderNote skips
    // the shaping.
    for (std::size_t formant = 0; formant < 3 && !vowels.empty(); ++formant) {
        std::vector<Curve::Key> keys;
        for (const Json& key : vowels)
            keys.push_back({key.at(0), Named(kVowelFormants, key.at(1).get<std::string>())[formant] * throat});
        formants.emplace_back(keys);
    }
    return formants;
}

void ReadTimbre(Fields& fields, Timbre& timbre) {
    fields.Read("wave", timbre.wave).Read("pitch", timbre.pitch).Read("partials", timbre.partials);
    fields.Read("vibrato", timbre.vibrato).Read("jitter", timbre.jitter);
    fields.Read("tremolo", timbre.tremolo).Read("flutter", timbre.flutter);
    fields.Read("breath", timbre.breath).Read("drive", timbre.drive).Read("level", timbre.level);
    fields.Read("attack", timbre.attack).Read("decay", timbre.decay).Read("release", timbre.release);
    timbre.formants = ReadFormants(fields.Take("vowels", Json::array()), fields.Take("throat", 1.0f));
    const float q = fields.Take("q", 0.707f);
    // The map is walked in order of its names, so the filters run as bandpass, highpass, lowpass,
    // whatever their order in the file. All of them share one q.
    for (const auto& [name, kind] : kFilters)
        if (fields.Has(name)) timbre.filters.push_back({kind, fields.Take(name, Curve(0)), q});
}

Json WithInstrument(Json layer, const Json& instruments) {
    if (!layer.contains("use")) return layer;
    Json merged = instruments.at(layer["use"].get<std::string>());
    layer.erase("use");
    // The layer's fields replace the instrument's whole, so its own "partials" drops the
    // instrument's list. A "use" inside an instrument is not followed, and ends up as an unknown
    // field.
    merged.update(layer);
    return merged;
}

std::string JoinLines(const Json& notes) {
    std::string text;
    // The space keeps the last word of one line apart from the first of the next.
    for (const Json& line : notes) text += line.get<std::string>() + ' ';
    return text;
}

Layer ReadLayer(Fields fields, const Recipe& recipe, double tempo) {
    Layer layer;
    // Set before ReadTimbre, so that the file can still override it. The release rings 0.25
    // seconds past the end of the loop, where MixDown wraps it onto the equally long attack.
    if (recipe.loop && !fields.Has("seconds") && !fields.Has("notes"))
        layer.timbre.attack = layer.timbre.release = kLoopOverlapSeconds;
    ReadTimbre(fields, layer.timbre);
    fields.Read("at", layer.at).Read("times", layer.times).Read("every", layer.every).Read("scatter", layer.scatter);
    fields.Read("fade", layer.fade).Read("vary", layer.vary);
    fields.Read("gain", layer.gain).Read("pan", layer.pan).Read("send", layer.send);
    // Needs `at` to be read already, as the default is what remains after it: a layer at 0.5 in a
    // sound of 2 seconds gets 1.5.
    layer.seconds = fields.Take("seconds", recipe.seconds - layer.at);
    if (layer.at < 0 || layer.seconds <= 0) throw std::invalid_argument("lies outside the sound");
    if (fields.Has("notes")) layer.score = Score::Parse(JoinLines(fields.Take("notes", Json())), tempo);
    fields.Finish();
    return layer;
}

Json ReadJson(const std::filesystem::path& path) {
    Json json;
    Within(path.filename().string(), [&] { json = Json::parse(std::ifstream(path)); });
    return json;
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& instrumentsFile) {
    const Json instruments = ReadJson(instrumentsFile);
    Fields fields(ReadJson(recipeFile));
    Recipe recipe;
    const float tempo = fields.Take("tempo", 60.0f);
    // The inner Take runs even when "seconds" is given and wins, so "beats" is not left over as an
    // unknown field. 8 beats at a tempo of 120 last 4 seconds.
    recipe.seconds = fields.Take("seconds", fields.Take("beats", 0.0f) * 60 / tempo);
    fields.Read("loop", recipe.loop).Read("stereo", recipe.stereo).Read("variants", recipe.variants);
    fields.Read("peak", recipe.peak).Read("drive", recipe.drive).Read("reverb", recipe.reverb);
    if (recipe.seconds <= 0) throw std::invalid_argument("needs \"seconds\" or \"beats\"");
    if (recipe.peak > 0) throw std::invalid_argument("a peak above 0 dB would clip");

    for (const Json& layer : fields.Take("layers", Json::array())) {
        Within("layer " + std::to_string(recipe.layers.size() + 1),
               [&] { recipe.layers.push_back(ReadLayer(Fields(WithInstrument(layer, instruments)), recipe, tempo)); });
    }
    fields.Finish();
    return recipe;
}
