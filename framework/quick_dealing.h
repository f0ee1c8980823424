// A deal laid out at once: while a QuickDealing scope is on, the waits, the card flights and
// the sounds that come with dealing are left out, so the table can be played straight away.
// Play outside such a scope keeps all of them.
#pragma once

class QuickDealing {
public:
    // Off leaves the deal as it is; scopes nest.
    explicit QuickDealing(bool on);
    ~QuickDealing();
    QuickDealing(const QuickDealing&) = delete;
    QuickDealing& operator=(const QuickDealing&) = delete;

private:
    bool on;
};

bool DealingQuickly();
