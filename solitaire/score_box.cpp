#include "solitaire/score_box.h"

namespace {

// Not owned: the frame keeps the box; the box forgets itself here when it goes.
TBarTextBox* currentBox = nullptr;

// Forgets the box when the frame releases it.
class ScoreTextBox : public TBarTextBox {
public:
    using TBarTextBox::TBarTextBox;
    ~ScoreTextBox() override {
        if (currentBox == this) currentBox = nullptr;
    }
};

} // namespace

std::unique_ptr<TBarTextBox> CreateScoreBox(TToolBar& bar) {
    auto box = std::make_unique<ScoreTextBox>(bar, ScoreBoxCaption, ScoreBoxFlags);
    box->Create(bar, 0, ScoreBoxWidth, ScoreBoxCaption);
    currentBox = box.get();
    return box;
}

void SetScoreText(const std::string& text) {
    if (currentBox) currentBox->SetText(text.c_str());
}

std::string ScoreText() { return currentBox ? currentBox->Text : std::string(); }

std::string ScoreLine(std::uint16_t played, std::uint16_t total) {
    return "Score: " + std::to_string(played) + "/" + std::to_string(total);
}
