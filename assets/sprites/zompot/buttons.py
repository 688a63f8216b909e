"""The command buttons that come loose in the final battle.

Frame 0 is unlit and frame 1 lit. A name that ends in _zh is the Chinese button.
"""

from paint import *

from ..battle.buttons import COMMANDS, LIT, UNLIT, command_button, tag

HALO = 3


def loose_button(command, chinese, colours):
    button = command_button(command, chinese, colours).padded(HALO)
    for opacity in (0.8, 0.35, 0.15):
        button = button.outlined(translucent(colours.light, opacity))
    return button


def choice_button(command, chinese, colours):
    english_word, chinese_word, icon = COMMANDS[command]
    picture = Picture(36, 27).fill(rect(0, 0, 36, 27, 3), colours.light)
    picture.fill(rect(1, 1, 34, 25, 2), colours.dark).paste(grid(icon, dml=colours), 12, 2)
    word = lettering(chinese_word if chinese else english_word, colours.light, size=12)
    return picture.centre(word, 18, 19.5)


def declare_buttons(chinese):
    suffix = "_zh" if chinese else ""

    def loose(command):
        body = tag(0).moved(HALO, HALO).scaled(2, 2)

        @sprite(origin="centre", mask=Given(body), name=f"spr_{command}_button_enemy{suffix}")
        def frames():
            """Adrift in the arena, turning about its middle. The ACT one serves every call for help."""
            return [loose_button(command, chinese, colours) for colours in (UNLIT, LIT)]

    def choice(command):
        @sprite(origin=(9, 0), name=f"spr_{command}_button_choose{suffix}")
        def frames():
            """The last choice. At (153, 420) and (433, 420) the pair fills the box's lower corners."""
            return [choice_button(command, chinese, colours) for colours in (UNLIT, LIT)]

    for command in ("act", "fight", "item"):
        loose(command)
    for command in ("act", "mercy"):
        choice(command)


declare_buttons(chinese=False)
declare_buttons(chinese=True)
