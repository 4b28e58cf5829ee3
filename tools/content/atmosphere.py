"""Each mission's time of day and weather, so that the missions over the one street look apart: the
sky, the light in the shadows, the sun's colour and how near the haze begins. The first missions keep
the midday street the tutorial teaches in."""

LOOKS = {
    "morning": {"zenith": "#6F9FD8", "horizon": "#F2D8B8", "ground": "#5A5248", "ambient": "#6E6C72",
                "sun_color": "#FFE2B8", "sun_intensity": 1.0, "fog_start": 0.5},
    "dusk": {"zenith": "#3A3F6E", "horizon": "#E89A6A", "ground": "#4A3E3A", "ambient": "#5E5464",
             "sun_color": "#FFB07A", "sun_intensity": 0.85, "fog_start": 0.4},
    "overcast": {"zenith": "#8A9098", "horizon": "#B8BCC0", "ground": "#4A4A48", "ambient": "#7A7E84",
                 "sun_color": "#D8DCE0", "sun_intensity": 0.6, "fog_start": 0.3},
    "haze": {"zenith": "#7AA0C8", "horizon": "#E8DEC0", "ground": "#6A6050", "ambient": "#72726C",
             "sun_color": "#FFF0C8", "sun_intensity": 1.1, "fog_start": 0.25},
    # Lit enough to pick out a jacket at 150 m through the scope.
    "night": {"zenith": "#0C1428", "horizon": "#2A3550", "ground": "#1E1E22", "ambient": "#565C6E",
              "sun_color": "#9FB4E0", "sun_intensity": 0.5, "fog_start": 0.35},
}
MIDDAY_MISSIONS = 3  # the tutorial missions
CYCLE = ["morning", None, "dusk", "overcast", "haze", "night"]  # None: midday


def look_of(index):
    """The name of a mission's look, or None for the midday street."""
    if index < MIDDAY_MISSIONS:
        return None
    return CYCLE[(index - MIDDAY_MISSIONS) % len(CYCLE)]


def component(index):
    """The mission template's Atmosphere, or None for the midday street."""
    name = look_of(index)
    return {"type": "Atmosphere", **LOOKS[name]} if name else None
