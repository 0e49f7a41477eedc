/*
 * Holds the assistant's hint texts as one fixed table of 37 hints, five lines each, and gives
 * bounds-checked access to a single line through HintLine. The row index is the hint id and the
 * column is the line within that hint. Every entry is a string literal with static storage, so a
 * returned pointer stays valid for the whole run. Blank lines are stored as empty strings, not
 * null, so every in-range lookup yields a usable pointer.
 */
#include "game/screens/stage/hint_texts.h"

// Kept exactly as the assistant says them, slips included.
const char* const kHintTexts[kHintCount][kHintLines] = {
    // 0
    {"Hi! I'm an assistant to help you.",
     "Just~ touch me~ beside you whenever you",
     "meet a intricate stuff. First, you may",
     "attack a monster to jump and step on it.",
     "Well! let's explore exciting adventure~"},
    // 1
    {"You will get bonus to gather 100 coins !",
     "Really important info ~",
     "Get all coins and jewels in a stage ~",
     "then, something good will happen.",
     ""},
    // 2
    {"You can imitate monster's attacks !",
     "First, crouch after capture a enemy ~",
     "Now, you can display powerful attacks from",
     "bracelet. Wait! To use too much will reduce",
     "your star coins ~"},
    // 3
    {"",
     "Use your monster to take coins laid on",
     "high place!",
     "Control timing to jump ~",
     ""},
    // 4
    {"",
     "Throw your monster to the block of bomb",
     "picture~",
     "Then, you will get coins in there.",
     ""},
    // 5
    {"Did you find the gift box before you?",
     "To throw your monster to the box will",
     "present valuable items.",
     "Go for it, if you are curious to know ~",
     ""},
    // 6
    {"In forest, you may meet many horrible",
     "monsters. Especially, beware of Ninja~",
     "It will trace you to the end,",
     "if you are exposed once.",
     ""},
    // 7
    {"Bomber man will appear to ride a spaceship~",
     "Since Morvek will produce them successively",
     "in Gralmoth, we can not defeat them",
     "completely.",
     ""},
    // 8
    {"With consideration, you may go anywhere",
     "you may feel impossible to go.",
     "Remember that we subject to meet",
     "such a thing here.",
     ""},
    // 9
    {"You should brush your teeth three time",
     " a day ~",
     "Morning, noon and evening ~",
     "Don't forget this ~ To brush them after",
     "3 minutes after a meal."},
    // 10
    {"",
     "You can reach higher and descend slower,",
     "if you jump with holing a bird.",
     "It's top of the world ~",
     ""},
    // 11
    {"This is within wood.!",
     "Take care of yourself, because it's very",
     "intricate and narrow ~",
     "We don't know when monsters launch",
     "a surprise attack."},
    // 12
    {"",
     "You can go up to step on the crybaby laid",
     "before you.",
     "",
     ""},
    // 13
    {"",
     "Three bomb blocks will appear if you go up~",
     "Select only one among them ~",
     "",
     ""},
    // 14
    {"",
     "You can gather more coins with using",
     "a spring.",
     "By the way, don't forget to take jewels~",
     ""},
    // 15
    {"Take care of many traps in footholds",
     "floated in the air ~",
     "There are many secret places here.",
     "Jewels are hided in there.",
     ""},
    // 16
    {"",
     "This is a desert.~",
     "Take care that new monsters will appear.",
     "",
     ""},
    // 17
    {"",
     "Do you have enough stars ?",
     "Then, utilize a top!",
     "",
     ""},
    // 18
    {"",
     "Use a bird to gather coins with ease !",
     "Do you know it? You can jump higher to do",
     "with holding a bird ~",
     ""},
    // 19
    {"",
     "Take care of cactuses in the desert ~",
     "Launch a attack to throw a bomb.",
     "",
     ""},
    // 20
    {"",
     "This is within a pyramid.",
     "There are many dangerous traps.",
     "You should do take care of yourself ~",
     ""},
    // 21
    {"",
     "How to swim !",
     "Use arrow keys to swim.",
     "Use Alt key, or B key in joypad to attack.",
     ""},
    // 22
    {"",
     "You can gather many coins",
     "if go about everywhere thoroughly ~",
     "",
     ""},
    // 23
    {"",
     "You should use crybaby to get jewels.",
     "Wait! You are likely to make a mistake for",
     "jealous greed.",
     ""},
    // 24
    {"",
     "This is not an exit~",
     "Look at the sea~",
     "",
     ""},
    // 25
    {"",
     "",
     "Snowfield is spreaded out from here.",
     "",
     ""},
    // 26
    {"",
     "This is within very intricate igloo.~",
     "Remember your location to a coin beside",
     "a door.",
     ""},
    // 27
    {"",
     "You had better not play a game over a hour",
     "or your eyes will be tired",
     "",
     ""},
    // 28
    {"",
     "",
     "You should look for a switch to escape.",
     "",
     ""},
    // 29
    {"",
     "",
     "Don't forget to look for jewels, too~",
     "",
     ""},
    // 30
    {"",
     "Open the jewel box~",
     "You will find snowboard.",
     "You can fly high to jump.",
     ""},
    // 31
    {"",
     "Take care of bubble man to attack in long",
     "distance.",
     "",
     ""},
    // 32
    {"",
     "Take care of yourself, You subject to come",
     "down in a thorny thicket,",
     "if you miss the timing to jump ~",
     ""},
    // 33
    {"",
     "We are in sky at last.",
     "It may not be so difficult if you take",
     "a good jump.",
     ""},
    // 34
    {"",
     "This is Gralmoth~",
     "Take care of dropping meteorites,",
     "or you may fall into a trap~",
     ""},
    // 35
    {"",
     "We have came into the inside of Gralmoth.",
     "Take care of numerous traps hided.",
     "",
     ""},
    // 36
    {"",
     "Morvek have made metal zibbo.",
     "By all means! You must launch a attack with",
     "rapid or throwing attacks ~",
     ""},
};

// The line is read straight from the table by id and line. For example, HintLine(12, 1) returns
// the second line of hint 12, while HintLine(37, 0) and HintLine(0, 5) return null.
const char* HintLine(int32_t id, int line) {
  // Both indexes are checked on both sides before indexing, because the table is a plain array and
  // a negative or too-large value would read outside it. Null comes back only for out-of-range
  // requests. A blank line inside the table is still a pointer to an empty string, so callers must
  // test for null, not for emptiness, to catch a bad id or line.
  if (id < 0 || id >= kHintCount || line < 0 || line >= kHintLines) return nullptr;
  return kHintTexts[id][line];
}
