#!/usr/bin/env python3
"""Reads what the scripts that drive the real window need to know from a screenshot.

    screen_probe.py menubar PICTURE X Y WIDTH
        the height of the menu bar of the window whose top-left corner is X, Y: the rows
        below the window's top that keep the colour of its first row, a few pixels in from
        its left edge, where no card ever lies
    screen_probe.py menu-items PICTURE X TOP [SCALE]
        the open drop-down menu whose top edge is row TOP and whose left edge is column X:
        one line per group of items between separators, "FIRST LAST" (rows, inclusive);
        SCALE is the program's display scale (each of its pixels SCALE screen pixels wide)
    screen_probe.py pixel PICTURE X Y
        the colour at X, Y as "R G B"
    screen_probe.py differs PICTURE-A PICTURE-B X Y WIDTH HEIGHT
        exit status 0 when the two pictures differ anywhere in the rectangle, 1 when not
    screen_probe.py blocks PICTURE X Y WIDTH HEIGHT SCALE
        exit status 0 when the rectangle is made of SCALE x SCALE squares of one colour each,
        counted from X, Y (a picture shown SCALE times as large, nothing blended), 1 when not;
        prints the first square found otherwise

    screen_probe.py first-other PICTURE X Y R G B
        the first column from X rightwards in row Y whose colour is not R G B (a card's left
        edge on the table); exit status 1 when the row holds nothing else

Only the standard library and ImageMagick's convert, which turns the picture into raw RGB.
"""
import subprocess
import sys


class Picture:
    def __init__(self, path: str):
        size = subprocess.run(["convert", path, "-format", "%w %h", "info:"],
                              check=True, capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                   check=True, capture_output=True).stdout

    def at(self, x: int, y: int) -> tuple:
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def menubar(picture: Picture, x: int, y: int, width: int) -> int:
    column = x + 4
    bar = picture.at(column, y)
    height = 0
    while y + height < picture.height and picture.at(column, y + height) == bar:
        height += 1
    if height >= 60 or width <= 8:
        raise SystemExit("no menu bar found")
    return height


# A separator of a drop-down is a dark grey line with a white one under it; the menu's own
# bottom edge is a dark grey line with black under it.
DARK_GREY = (128, 128, 128)
WHITE = (255, 255, 255)


def menu_items(picture: Picture, x: int, top: int, scale: int = 1) -> list:
    # Left of the check marks, inside the separators' reach.
    column = x + 6 * scale
    groups = []
    first = top + 2 * scale
    y = top + 2 * scale
    while y + scale < picture.height:
        here, below = picture.at(column, y), picture.at(column, y + scale)
        if here == DARK_GREY:
            groups.append((first, y - 1))
            if below != WHITE:
                return groups
            first = y + 2 * scale
            y += 2 * scale
            continue
        y += 1
    raise SystemExit("no drop-down menu found")


def differs(a: Picture, b: Picture, x: int, y: int, width: int, height: int) -> bool:
    return any(a.at(i, j) != b.at(i, j)
               for j in range(y, y + height) for i in range(x, x + width))


def first_mixed_block(picture: Picture, x: int, y: int, width: int, height: int,
                      scale: int):
    for top in range(y, y + height - scale + 1, scale):
        for left in range(x, x + width - scale + 1, scale):
            colour = picture.at(left, top)
            if any(picture.at(left + i, top + j) != colour
                   for j in range(scale) for i in range(scale)):
                return left, top
    return None


def main(argv: list) -> int:
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    command, args = argv[1], argv[2:]
    if command == "menubar" and len(args) == 4:
        print(menubar(Picture(args[0]), *map(int, args[1:])))
    elif command == "menu-items" and len(args) in (3, 4):
        for first, last in menu_items(Picture(args[0]), *map(int, args[1:])):
            print(first, last)
    elif command == "pixel" and len(args) == 3:
        print(*Picture(args[0]).at(*map(int, args[1:])))
    elif command == "differs" and len(args) == 6:
        return 0 if differs(Picture(args[0]), Picture(args[1]), *map(int, args[2:])) else 1
    elif command == "first-other" and len(args) == 6:
        picture = Picture(args[0])
        x, y, colour = int(args[1]), int(args[2]), tuple(map(int, args[3:]))
        while x < picture.width and picture.at(x, y) == colour:
            x += 1
        if x >= picture.width:
            return 1
        print(x)
    elif command == "blocks" and len(args) == 6:
        mixed = first_mixed_block(Picture(args[0]), *map(int, args[1:]))
        if mixed:
            print(*mixed)
            return 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
