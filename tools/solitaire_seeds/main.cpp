// Prints the easy-deal seed tables: the fixed entries (first and last five, smallest and largest),
// kept as they are given, topped up with seeds between the smallest and the largest, drawn from a
// fixed generator, whose deals the bot's plain play wins and the solver confirms.
#include <cstdint>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include "SolitaireEasyDeals.h"
#include "SolitaireSolver.h"

namespace {

using zt::test::SolitaireSolver;

// The plain play runs first, so the solver is built only for seeds that play already wins. Only a
// WON answer passes; whatever else the solver returns rejects the seed.
bool easy(uint32_t seed, int mode) {
    if (!zt::test::plainPlayWins(seed, mode)) return false;
    SolitaireSolver solver(mode, 50000);
    return solver.solve(zt::test::dealOfSeed(seed, mode)) == SolitaireSolver::Answer::WON;
}

void print(const char* name, const std::vector<uint32_t>& seeds) {
    std::printf(
        "const std::vector<uint32_t>& SolitaireSeed::%s() {\n    static const std::vector<uint32_t> table = "
        "{",
        name);
    // Entry 0 gets a line break and no comma; after that a comma precedes each entry and every
    // sixth one starts a new line, so entries 0 to 5 share the first row and entry 6 opens the
    // second.
    for (size_t i = 0; i < seeds.size(); ++i)
        std::printf("%s%s%uu", i ? "," : "", i % 6 == 0 ? "\n        " : " ", seeds[i]);
    std::printf("};\n    return table;\n}\n");
}

}  // namespace

int main() {
    const std::vector<uint32_t> first1 = {127084278u, 1558410620u, 3436521538u, 2596386194u, 1119695230u};
    const std::vector<uint32_t> last1 = {929551040u, 2694112191u, 3909698379u, 1101369860u, 2512821761u};
    const std::vector<uint32_t> first3 = {3357017944u, 1032939330u, 1503778180u, 1514808190u, 4218155823u};
    const std::vector<uint32_t> last3 = {564227840u, 218111203u, 3146923079u, 687971140u, 2323964673u};
    const uint32_t smallest1 = 6331466u, largest1 = 4289211472u;
    const uint32_t smallest3 = 9488578u, largest3 = 4286655827u;
    std::set<uint32_t> taken(first1.begin(), first1.end());
    taken.insert(last1.begin(), last1.end());
    taken.insert(first3.begin(), first3.end());
    taken.insert(last3.begin(), last3.end());
    // The fixed entries of both modes go in before anything is drawn, so a drawn seed can repeat
    // neither table's fixed ones.
    taken.insert({smallest1, largest1, smallest3, largest3});
    // Both tables draw from this one generator, so the second continues where the first stopped:
    // changing the first table's size, tests or place in the order changes the second table too.
    std::mt19937 gen(2026u);
    std::uniform_int_distribution<uint32_t> any(1u, 4294967295u);
    auto table = [&](int mode, const std::vector<uint32_t>& first, const std::vector<uint32_t>& last,
                     uint32_t smallest, uint32_t largest, size_t size) {
        std::vector<uint32_t> head = first;
        head.push_back(smallest);
        head.push_back(largest);
        // The last entries are counted before they are appended: for 801 entries, 5 first, 2
        // extremes and 5 last leave 789 to draw; for 153 they leave 141.
        while (head.size() + last.size() < size) {
            const uint32_t s = any(gen);
            // The cheap checks come before the deal is played. The strict bounds keep the two
            // given extremes the smallest and largest among the drawn seeds.
            if (s <= smallest || s >= largest || taken.count(s) || !easy(s, mode)) continue;
            taken.insert(s);
            head.push_back(s);
        }
        head.insert(head.end(), last.begin(), last.end());
        return head;
    };
    const auto one = table(1, first1, last1, smallest1, largest1, 801);
    const auto three = table(3, first3, last3, smallest3, largest3, 153);
    std::printf(
        "// The easy deals: seeds of the shared deal generator whose deal is easy to win\n"
        "// (written by tools/solitaire_seeds).\n#include \"solitaire/system/SolitaireSeed.h\"\n\nnamespace "
        "zt {\n\n");
    print("seedMode1", one);
    std::printf("\n");
    print("seedMode3", three);
    std::printf("\n}  // namespace zt\n");
    return 0;
}
