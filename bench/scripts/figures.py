"""What the figure scripts share: where the program is, the games it plays, a settings file
that starts one of them, an environment that starts it with the desktop driver on a given
display, and how the measured numbers are summarised."""

import os
import statistics

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def default_program():
    return os.path.join(REPO, "build", "pellix")


# Game id in the settings, and the name the title shows.
GAMES = [(0, "Solitaire"), (1, "Klondike"), (2, "Pyramid"), (3, "Golf"), (4, "Gaps")]


def store_settings(config_home, game, sound=None):
    """Writes a settings file into config_home that starts the game; sound on or off if
    asked, else as a new player has it (on)."""
    folder = os.path.join(config_home, "quorvel")
    os.makedirs(folder, exist_ok=True)
    lines = ["REGEDIT4", "", "[HKEY_CURRENT_USER\\Software]", "",
             "[HKEY_CURRENT_USER\\Software\\Quorvel]", "",
             "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire]",
             f'"GameId"=dword:{game:08x}']
    if sound is not None:
        lines.append(f'"Sound"=dword:{int(sound):08x}')
    with open(os.path.join(folder, "user.reg"), "w") as store:
        store.write("\n".join(lines) + "\n")


def player_folders(root):
    """HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME below root, as a player's stay from start to
    start."""
    return {name: os.path.join(root, folder) for name, folder in
            (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"))}


def desktop_environment(display, config_home):
    env = dict(os.environ)
    env.pop("PELLIX_DRIVER", None)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("WAYLAND_DISPLAY", None)
    env["DISPLAY"] = display
    env["XDG_CONFIG_HOME"] = config_home
    return env


def percentile(values, fraction):
    ordered = sorted(values)
    rank = fraction * (len(ordered) - 1)
    low = int(rank)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (rank - low)


def summary(values):
    return (f"median {statistics.median(values):6.1f}  p90 {percentile(values, 0.9):6.1f}  "
            f"min {min(values):6.1f}  max {max(values):6.1f}")


def verdict(value, target):
    return "within target" if value <= target else "OVER TARGET"
