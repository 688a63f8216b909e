"""The four command buttons: plant labels with an icon at the head.

Each is 134 x 44 with its origin on the icon, where the soul sits while it is the cursor. Frame 0 is
unlit and frame 1 lit; ITEM adds frames 2 and 3, the same for an empty inventory. A name that ends in
_zh is the Chinese button.
"""

from paint import *

SIZE = (67, 22)
ORIGIN = (22, 22)
UNLIT = ramp("#16240f", UI_GREEN, UI.light)
LIT = ramp("#3a2a12", SUN.mid, LAMP.mid)
EMPTY = ramp("#14121c", STONE.dark, STONE.light)
EMPTY_LIT = ramp("#24202e", COBBLE.mid, COBBLE.light)

TROWEL = """
    .......llll
    .....lllllm
    ....llllmlm
    ....lllmlm.
    ...lllmllm.
    ....lmllm..
    ....mmmm...
    ..llm.m....
    .lll.......
    lll........
    ll.........
"""
WATERING_CAN = """
    ...........
    ..mmm....l.
    .m...m..lll
    .m...m..ml.
    lllllll.l..
    lllllllll..
    mmmmmmml...
    llllllm....
    llllllm....
    .lllmm.....
    ...........
"""
SEED_SACK = """
    ...l.l.l...
    ...lllll...
    ....mmm....
    ...lllll...
    ..lllllll..
    .llll.lllm.
    lllll..lllm
    llll...lllm
    lllll.lllmm
    .lllllllmm.
    ..mmmmmmm..
"""
SEEDLING = """
    .......llll
    ......lllll
    llll..llmll
    lllll.lmll.
    llmll.mll..
    .llmlm.....
    ...llm.....
    .....m.....
    .....m.....
    ...lllll...
    .lllllllll.
"""
COMMANDS = {
    "fight": ("FIGHT", "战斗", TROWEL),
    "act": ("ACT", "行动", WATERING_CAN),
    "item": ("ITEM", "物品", SEED_SACK),
    "mercy": ("MERCY", "仁慈", SEEDLING),
}


def tag(inset):
    """A label's outline: square shoulders and a pointed foot."""
    (width, height), near = SIZE, inset
    right, bottom = width - inset * 1.2, height - inset
    return polygon(
        [(near, near + 2), (near + 2, near), (right - 4, near), (right, height / 2),
         (right - 4, bottom), (near + 2, bottom), (near, bottom - 2)]
    )


def command_button(command, chinese, colours, icon=True):
    english_word, chinese_word, icon_rows = COMMANDS[command]
    picture = Picture(*SIZE).fill(tag(0), colours.mid).fill(tag(0) & rect(0, 0, 67, 1), colours.light)
    picture.fill(tag(1), BLACK).fill(tag(2), colours.dark)
    if icon:
        picture.paste(grid(icon_rows, dml=colours), 5, 5)
    if chinese:
        word = lettering(chinese_word, colours.light, size=14, spacing=3)
    else:
        word = lettering(english_word, colours.light)
    return picture.centre(word.tinted(BLACK), 41, 12).centre(word, 41, 11)


def declare_button(command, chinese):
    looks = (UNLIT, LIT, EMPTY, EMPTY_LIT) if command == "item" else (UNLIT, LIT)

    @sprite(origin=ORIGIN, name=f"spr_{command}_button{'_zh' if chinese else ''}")
    def frames():
        return [command_button(command, chinese, look, look in (UNLIT, EMPTY)) for look in looks]


for name in COMMANDS:
    declare_button(name, chinese=False)
    declare_button(name, chinese=True)
