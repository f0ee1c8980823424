// A rigged deck played to a win with the mouse in each game: the player takes every card to
// the foundations, turns up what lies face down and goes through the hand.
#include "klondike_fixture.h"

namespace {

class KlondikeWinTest : public KlondikeTest {
protected:
    // One move as the player sees it; false when none is left.
    bool PlayOneMove() {
        std::vector<GenPileOfCards*> sources{&Waste(), &Hand()};
        for (int pile = 1; pile <= 7; ++pile) sources.push_back(&Tableau(pile));
        for (GenPileOfCards* source : sources) {
            if (!source->TopCardFaceUp()) continue;
            for (int f = 1; f <= 4; ++f) {
                if (Foundation(f).CanAccept(source->TopCard())) {
                    MoveTop(*source, Foundation(f));
                    return true;
                }
            }
        }
        for (int pile = 1; pile <= 7; ++pile) {
            if (Tableau(pile).TopCardFaceDown()) {
                ClickPile(Tableau(pile));
                return true;
            }
        }
        if (Layout().GameId() == GID_KLONDIKE && Hand().TopCardFaceUp()) {
            MoveTop(Hand(), Waste());
            return true;
        }
        if (!Hand().IsEmpty() || Layout().GameId() == GID_STANDARD) {
            if (Hand().IsEmpty() && Waste().IsEmpty()) return false;
            ClickPile(Hand());
            return true;
        }
        return false;
    }

    void PlayToTheEnd() {
        SeenModal won;
        AnswerNextModal(won);
        for (int moves = 0; moves < 400 && won.caption.empty(); ++moves) {
            if (!PlayOneMove()) break;
        }
        EXPECT_EQ(won.caption, "Congratulations!");
        EXPECT_TRUE(won.Shows("You won this game!"));
    }
};

TEST_F(KlondikeWinTest, StandardIsWon) {
    Start(GID_STANDARD, 0, OrderedDeal());
    EXPECT_EQ(Score(), "Score: 0/52");
    PlayToTheEnd();
    // The same game is dealt again at once.
    EXPECT_EQ(Score(), "Score: 0/52");
    EXPECT_EQ(Hand().Count(), 24u);
}

TEST_F(KlondikeWinTest, KlondikeIsWon) {
    Start(GID_KLONDIKE, 0, OrderedDeal());
    EXPECT_EQ(Score(), "Score: 4/52");
    PlayToTheEnd();
    EXPECT_NE(dynamic_cast<KlondikeGame*>(Game()), nullptr);
    EXPECT_EQ(Hand().Count() + Waste().Count(), 24u);
}

} // namespace
