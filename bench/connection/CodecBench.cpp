// Encode and decode speed of the value codec on a typical table state and a
// long chat history.

#include <benchmark/benchmark.h>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "serialization/Serializer.h"

namespace {

// Nests lists in maps and maps in lists, and mixes ints, doubles, booleans and short strings, so
// one message exercises several value kinds of the codec.
pf::Value tableState() {
    auto seats = pf::List::make();
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        auto hand = pf::List::make();
        // i runs from 0 to 8, giving c01a10 to c09a18; both numbers taken from i stay at one
        // digit, so every code has six characters.
        for (int i = 0; i < 9; ++i) hand->push_back("c0" + std::to_string(i + 1) + "a1" + std::to_string(i));
        seats->push_back(pf::Value(pf::Map::make({{"seat", seat},
                                                  {"alias", std::string("player_") + seat},
                                                  {"points", 37},
                                                  {"coins", 125000},
                                                  {"ratio", 0.625},
                                                  {"bot", false},
                                                  {"hand", pf::Value(hand)},
                                                  {"avatar", "av01"}})));
    }
    auto melds = pf::List::make();
    for (int m = 0; m < 6; ++m) {
        auto meld = pf::List::make();
        // Six rows of five ints without repeats: row 0 holds 100 to 104, row 5 holds 150 to 154.
        for (int i = 0; i < 5; ++i) meld->push_back(100 + m * 10 + i);
        melds->push_back(pf::Value(meld));
    }
    auto discard = pf::List::make();
    for (int i = 0; i < 20; ++i) discard->push_back("e" + std::to_string(10 + i) + "b05");
    auto plays = pf::List::make();
    // Each play is a list of mixed types: i = 9 gives 1, p01b07, 13.5 and true, the card number
    // having wrapped back to 1.
    for (int i = 0; i < 12; ++i)
        plays->push_back(pf::Value::list({i % 4, "p0" + std::to_string(i % 9 + 1) + "b07", i * 1.5, true}));
    return pf::Value(pf::Map::make({{"table", 42},
                                    {"plays", pf::Value(plays)},
                                    {"room", "TREINO"},
                                    {"gameType", "BURACO"},
                                    {"seats", pf::Value(seats)},
                                    {"melds", pf::Value(melds)},
                                    {"discard", pf::Value(discard)},
                                    {"turn", "SOUTH"},
                                    {"timeLeft", 12.5},
                                    {"round", 3}}));
}

/// About 2 KB of what a table refresh carries: sixteen maps of a nick, a seat, points, a flag, five card
/// codes and an avatar address, every text ASCII as the server's are.
pf::Value seatMaps() {
    // The keys and the two seat names recur across the sixteen maps, while each nick and avatar is
    // different.
    auto players = pf::List::make();
    for (int i = 0; i < 16; ++i) {
        auto cards = pf::List::make();
        // i % 10 keeps the code at six characters: entries 2 and 12 both hold e10a02 to e14a02.
        for (int c = 0; c < 5; ++c)
            cards->push_back("e" + std::to_string(10 + c) + "a0" + std::to_string(i % 10));
        players->push_back(
            pf::Value(pf::Map::make({{"nick", "player_" + std::to_string(100 + i)},
                                     {"seat", i % 2 ? "NORTH" : "SOUTH"},
                                     {"points", 120 + i},
                                     {"vip", i % 3 == 0},
                                     {"cards", pf::Value(cards)},
                                     {"avatar", "https://img.example.net/av/" + std::to_string(i)}})));
    }
    return pf::Value(players);
}

pf::Value chatHistory() {
    auto lines = pf::List::make();
    size_t bytes = 0;
    for (int i = 0; bytes < 64 * 1024; ++i) {
        std::string text =
            "mensagem número " + std::to_string(i) + ": boa jogada, parceiro! vamos ganhar esta";
        bytes += text.size() + 40;
        // The time is a double because it does not fit in 32 bits; adding i still gives each line
        // its own exact value.
        lines->push_back(pf::Value(pf::Map::make(
            {{"from", "jogador" + std::to_string(i % 7)}, {"text", text}, {"time", 1767268800000.0 + i}})));
    }
    return pf::Value(lines);
}

void encode(benchmark::State& state, const pf::Value& v) {
    // One untimed pass finds the length, which stands for every iteration's output because v does
    // not change.
    size_t size = zt::Serializer::serialize(v)->length();
    for (auto _ : state) {
        auto b = zt::Serializer::serialize(v);
        benchmark::DoNotOptimize(b->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

void decode(benchmark::State& state, const pf::Value& v) {
    auto b = zt::Serializer::serialize(v);
    for (auto _ : state) {
        // The same buffer is read again in each iteration, so reading has to restart at its first
        // byte.
        b->setPosition(0);
        auto out = zt::Serializer::deserialize(*b);
        // out is destroyed at the end of each iteration, so the time includes freeing the decoded
        // tree as well as building it.
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b->length()));
    state.counters["bytes"] = static_cast<double>(b->length());
}

// The argument is built before encode starts its loop, so making the sample is not timed; the
// other wrappers work the same way.
void BM_EncodeTableState(benchmark::State& s) {
    encode(s, tableState());
}
void BM_DecodeTableState(benchmark::State& s) {
    decode(s, tableState());
}
void BM_DecodeSeatMaps(benchmark::State& s) {
    decode(s, seatMaps());
}
void BM_EncodeChatHistory(benchmark::State& s) {
    encode(s, chatHistory());
}
void BM_DecodeChatHistory(benchmark::State& s) {
    decode(s, chatHistory());
}

BENCHMARK(BM_EncodeTableState);
BENCHMARK(BM_DecodeTableState);
BENCHMARK(BM_DecodeSeatMaps);
BENCHMARK(BM_EncodeChatHistory);
BENCHMARK(BM_DecodeChatHistory);

}  // namespace

BENCHMARK_MAIN();
