#include "engine/core/JSONDocument.h"
#include "engine/core/JSONReader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
// A pretty-printed list of records, about the size of a long history of rounds (some 4 MB).
std::string ListText()
{
    std::string text = "{\n    \"Items\": [";
    for (int i = 0; i < 10000; ++i)
    {
        text += i == 0 ? "\n" : ",\n";
        text +=
            "        {\n            \"GUID\": \"0123456789abcdef0123456789abcdef\",\n"
            "            \"Nickname\": \"Player\",\n            \"Age\": 34,\n"
            "            \"WordPool\": [\"apple\", \"bread\", \"chair\", \"dream\", \"earth\", \"flame\", "
            "\"grape\", \"house\", \"ivory\", \"jelly\", \"knife\", \"lemon\", \"money\", \"night\", "
            "\"ocean\"],\n            \"Accuracy\": 0.8333333,\n            \"Turns\": [{\"Selection\": "
            "\"1x1, "
            "2x2\", \"Match\": true, \"Timing\": 2.5}],\n            \"Sent\": false\n        }";
    }
    return text + "\n    ]\n}";
}

// The parse of a record list as the record files are read, nesting limit included.
void BM_ParseListChecked(benchmark::State& inState)
{
    const std::string text = ListText();
    for (auto _ : inState)
    {
        benchmark::DoNotOptimize(JSONDocument::Parse(text));
    }
    inState.SetBytesProcessed(static_cast<int64_t>(inState.iterations() * text.size()));
}
BENCHMARK(BM_ParseListChecked)->Unit(benchmark::kMillisecond);

// The reader of the settings and assets, with its nesting check, on the same list: what the record files
// read at before.
void BM_ParseListTree(benchmark::State& inState)
{
    const std::string text = ListText();
    for (auto _ : inState)
    {
        benchmark::DoNotOptimize(JSONReader::Parse(text));
    }
    inState.SetBytesProcessed(static_cast<int64_t>(inState.iterations() * text.size()));
}
BENCHMARK(BM_ParseListTree)->Unit(benchmark::kMillisecond);

void BM_ParseListUnchecked(benchmark::State& inState)
{
    const std::string text = ListText();
    for (auto _ : inState)
    {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    inState.SetBytesProcessed(static_cast<int64_t>(inState.iterations() * text.size()));
}
BENCHMARK(BM_ParseListUnchecked)->Unit(benchmark::kMillisecond);
} // namespace
