// The one-byte card value: pip in bits 4-7, face-up flag in bit 3, suit in bits 0-1.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

using TCard = std::uint8_t;  // one card value
using PCard = TCard*;
using TPip = std::uint8_t;   // 0 Ace .. 12 King, 13 Joker
using TSuit = std::uint8_t;  // 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades
using TPips = std::bitset<14>;

enum SuitColorType : std::uint8_t { Black_Suit = 0, Red_Suit = 1 };

// An empty place in a card set. Compared as a whole byte: it is never a real card.
inline constexpr TCard NO_CARD = 0xFF;
inline constexpr TCard FACE_UP_BIT = 0x08;

inline constexpr TPip ACE_PIP = 0;
inline constexpr TPip DEUCE_PIP = 1;
inline constexpr TPip KING_PIP = 12;
inline constexpr TPip JOKER_PIP = 13;
inline constexpr TSuit JOKER_SUIT = 3;
inline constexpr int RANKS = 13;
inline constexpr int SUITS = 4;

inline constexpr std::string_view PipLetters = "A23456789TJQK#";
inline constexpr std::array<std::string_view, 14> PipNames = {
    "Ace", "Deuce", "Three", "Four", "Five", "Six",   "Seven",
    "Eight", "Nine", "Ten", "Jack",  "Queen", "King", "Joker"};
inline constexpr std::string_view SuitLetters = "CDHS";
// The club, diamond, heart and spade glyphs of the OEM character set.
inline constexpr std::array<std::uint8_t, 4> SuitSymbols = {5, 4, 3, 6};

// A fresh card lies face down.
constexpr TCard MakeCard(TPip pip, TSuit suit) { return TCard(pip * 16 + suit); }
constexpr TPip PipOf(TCard card) { return TPip(card / 16); }
constexpr TSuit SuitOf(TCard card) { return TSuit(card & 3); }
constexpr SuitColorType SuitColor(TCard card) {
    const TSuit suit = SuitOf(card);
    return (suit == 1 || suit == 2) ? Red_Suit : Black_Suit;
}
constexpr bool IsCardFaceDown(TCard card) { return (card & FACE_UP_BIT) == 0; }
constexpr bool IsCardFaceUp(TCard card) { return !IsCardFaceDown(card); }

inline constexpr TCard JOKER_CARD = MakeCard(JOKER_PIP, JOKER_SUIT);

// Turning cards over. A hole stays a hole: flipping its flag bit would make a phantom card.
constexpr TCard TurnedOver(TCard card) { return card == NO_CARD ? card : TCard(card ^ FACE_UP_BIT); }
constexpr TCard TurnedFaceUp(TCard card) { return card == NO_CARD ? card : TCard(card | FACE_UP_BIT); }
constexpr TCard TurnedFaceDown(TCard card) {
    return card == NO_CARD ? card : TCard(card & ~FACE_UP_BIT);
}

// Pip arithmetic is circular over Ace..King. The Joker is no rank: NextPip gives 14 for it,
// PrevPip 12; nobody asks.
constexpr TPip NextPip(TPip pip) { return pip == KING_PIP ? ACE_PIP : TPip(pip + 1); }
constexpr TPip PrevPip(TPip pip) { return pip == ACE_PIP ? KING_PIP : TPip(pip - 1); }

constexpr TPip NextPipBy(std::uint16_t n, TPip pip) {
    if (pip <= KING_PIP) return TPip((pip + n % RANKS) % RANKS);
    for (; n > 0; --n) pip = NextPip(pip);
    return pip;
}
constexpr TPip PrevPipBy(std::uint16_t n, TPip pip) {
    if (pip <= KING_PIP) return TPip((pip + RANKS - n % RANKS) % RANKS);
    for (; n > 0; --n) pip = PrevPip(pip);
    return pip;
}

// The n-th card (0-based) of a complete pack in pack order: by pip, suits within a pip,
// the Joker last.
inline constexpr int PACK_SIZE = RANKS * SUITS;
constexpr int PackSize(bool withJoker) { return withJoker ? PACK_SIZE + 1 : PACK_SIZE; }
constexpr TCard PackCard(int n) {
    return n < PACK_SIZE ? MakeCard(TPip(n / SUITS), TSuit(n % SUITS)) : JOKER_CARD;
}
