#!/usr/bin/env python3
"""Computes the Golf deal that the program makes for a given PELLIX_SEED.

    golf_deal.py SEED [DEALS-BEFORE]

The program's generator is PCG32 (the XSH RR variant, stream 54); a new deck is the pack in
order (by rank, then clubs, diamonds, hearts, spades), shuffled by five passes of 26 swaps of
two places drawn without modulo bias. DEALS-BEFORE (default 1) counts the deals made after
the seed and before the Golf one: the play test starts on the default game and then picks
Golf from the menu.

Prints three lines: "waste CARD", "tops CARD CARD ..." (the top card of columns 1 to 7) and
"fits N" for the first column whose top card goes on the waste, or "fits 0" when none does.
Cards are written as rank and suit letters, e.g. TD for the ten of diamonds.
"""
import sys

MASK64 = (1 << 64) - 1
RANKS = "A23456789TJQK"
SUITS = "CDHS"


class Pcg32:
    def __init__(self, seed: int, stream: int = 54):
        self.state = 0
        self.increment = ((stream << 1) | 1) & MASK64
        self.next()
        self.state = (self.state + seed) & MASK64
        self.next()

    def next(self) -> int:
        old = self.state
        self.state = (old * 6364136223846793005 + self.increment) & MASK64
        xorshifted = (((old >> 18) ^ old) >> 27) & 0xFFFFFFFF
        rotation = old >> 59
        return ((xorshifted >> rotation) | (xorshifted << ((-rotation) & 31))) & 0xFFFFFFFF

    def below(self, n: int) -> int:
        product = self.next() * n
        if (product & 0xFFFFFFFF) < n:
            threshold = ((1 << 32) - n) % n
            while (product & 0xFFFFFFFF) < threshold:
                product = self.next() * n
        return product >> 32


def shuffled_deck(generator: Pcg32) -> list:
    """The deck from the bottom (index 1) to the top (index 52); index 0 is unused."""
    deck = [None] + [(n // 4, n % 4) for n in range(52)]
    for _ in range(5):
        for _ in range(26):
            first = generator.below(52)
            second = generator.below(52)
            deck[second + 1], deck[first + 1] = deck[first + 1], deck[second + 1]
    return deck


def fits_waste(card: tuple, top: tuple) -> bool:
    king = 12
    return top[0] != king and abs(card[0] - top[0]) == 1


def golf_deal(seed: int, deals_before: int = 1):
    generator = Pcg32(seed)
    for _ in range(deals_before):
        shuffled_deck(generator)
    deck = shuffled_deck(generator)
    # The hand takes the deck as it lies, so its top card is the deck's; five rows of seven
    # are dealt from it one column after another, then one card to the waste.
    given = 0
    columns = [[] for _ in range(7)]
    for _ in range(5):
        for column in columns:
            column.append(deck[52 - given])
            given += 1
    waste = deck[52 - given]
    return waste, [column[-1] for column in columns]


def name(card: tuple) -> str:
    return RANKS[card[0]] + SUITS[card[1]]


def main(argv: list) -> int:
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    waste, tops = golf_deal(int(argv[1]), int(argv[2]) if len(argv) == 3 else 1)
    fits = next((i + 1 for i, top in enumerate(tops) if fits_waste(top, waste)), 0)
    print("waste", name(waste))
    print("tops", *map(name, tops))
    print("fits", fits)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
