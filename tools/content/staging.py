"""Set pieces that missions stage with their people: a dog with its bag, a ladder on a facade, bound
hostages, a gunman's slung and raised rifles, and a clock that calls a script's operation."""
import templates as T

Y = 0.05

LOOKS = {
    # the gunman holding Mr. Wood's family, and the family
    "wood_gunman": {"jacket": "#3A2F28", "trousers": "#1E1E1E", "skin": "#C99670", "hat": "#1A1A1A", "gun": "#101010"},
    "wood_father": {"jacket": "#6B8EAE", "trousers": "#3A3A40", "skin": "#E6BC96"},
    "wood_mother": {"jacket": "#C06080", "trousers": "#3A2A3A", "skin": "#F0C8A0"},
    "wood_son": {"jacket": "#E0C040", "trousers": "#2A3A5A", "skin": "#E6BC96"},
    # the man sent for the dog's bag, and his mate
    "bag_man": {"jacket": "#5E6B3A", "trousers": "#2A2A24", "skin": "#C68E62", "hat": "#2E2E2E"},
    # the mafia retreating through the back door, in dark suits and fedoras
    "mafia": {"jacket": "#1A1A24", "trousers": "#1A1A24", "skin": "#D2A07A", "hat": "#2A2A2A", "gun": "#0E0E0E"},
    # the gunmen holding our informants, known by their shirts, and the man in green in the chair
    "gunman_black": {"jacket": "#141414", "trousers": "#242424", "skin": "#8D5A3B"},
    "gunman_white": {"jacket": "#E8E8E8", "trousers": "#303030", "skin": "#D9A47C"},
    "gunman_orange": {"jacket": "#E07020", "trousers": "#2A2A2A", "skin": "#C99670"},
    "green_boss": {"jacket": "#1F7A3A", "trousers": "#1E2A1E", "skin": "#E0B090"},
    "informant": {"jacket": "#9A9A90", "trousers": "#4A4A48", "skin": "#E6BC96"},
    # the bomber at the government building, in a grey hoodie with a bag
    "bomb_planter": {"jacket": "#70757C", "trousers": "#2A2E36", "skin": "#C68E62", "briefcase": "#1C1C1C"},
    # the people of the running-target mission
    "funky": {"jacket": "#E040C0", "trousers": "#20B0C0", "skin": "#8D5A3B", "hat": "#F0E020"},
    "black_short": {"jacket": "#1C1C1C", "trousers": "#6A5A40", "skin": "#C99670"},
    "white_beard": {"jacket": "#DADAD0", "trousers": "#505860", "skin": "#E6C0A0", "hat": "#8A8A8A"},
    "coat_woman": {"jacket": "#8A2A2A", "trousers": "#2A2A2A", "skin": "#F0C8A0"},
    "white_glasses": {"jacket": "#F2F2EE", "trousers": "#2E3440", "skin": "#D2A07A"},
    "white_short": {"jacket": "#ECECE4", "trousers": "#7A6A50", "skin": "#8D5A3B"},
    "zorvane": {"jacket": "#4A3A6A", "trousers": "#1E1E2A", "skin": "#CF9B74", "hat": "#2A1E3A"},
}


def dog(name, start, path_names):
    """A brown dog on four legs, its bag on its back; it trots along its waypoints when told to walk."""
    leg = lambda n, x, z: {"name": n, "position": [x, 0.18, z], "components": [T.vis("box", [0.08, 0.36, 0.08], "#5A3A1E")]}
    return {"name": name, "position": [start[0], Y, start[1]], "rotation": [0, start[2], 0],
            "components": [
                {"type": "Behaviour_AI", "agent": name, "anim": name, "points": path_names},
                {"type": "NavAgent", "speed": 0, "acceleration": 8, "angular_speed": 360, "auto_braking": True},
                {"type": "Animator", "default_state": "Idle", "transitions": ["Idle -> Run when Run"]},
                {"type": "AudioSource", "enabled": False, "clip": "dog_bark", "loop": True, "spatial_blend": 1}],
            "children": [
                {"name": "Torso", "position": [0, 0.45, 0], "components": [T.vis("box", [0.26, 0.24, 0.7], "#7A5230")]},
                {"name": "Head", "position": [0, 0.62, 0.42], "components": [T.vis("box", [0.2, 0.2, 0.26], "#6A4424")]},
                {"name": "Tail", "position": [0, 0.56, -0.4], "rotation": [-40, 0, 0],
                 "components": [T.vis("box", [0.05, 0.05, 0.26], "#6A4424")]},
                leg("Leg FL", -0.09, 0.26), leg("Leg FR", 0.09, 0.26), leg("Leg BL", -0.09, -0.26),
                leg("Leg BR", 0.09, -0.26),
                {"name": "Dogs Bag", "position": [0, 0.64, -0.05], "components": [T.vis("box", [0.3, 0.16, 0.3], "#2A2A60")]}]}


def bag(name, pos, active):
    """The bag of explosives lying on the pavement (or in the man's hand)."""
    return {"name": name, "active": active, "position": pos,
            "components": [T.vis("box", [0.3, 0.16, 0.3], "#2A2A60")],
            "children": [{"name": "Wires", "position": [0, 0.09, 0], "components": [T.vis("box", [0.2, 0.02, 0.04], "#D01010")]}]}


def ladder(name, x, z, top):
    """A steel ladder against a facade, from the pavement to the roof edge at height `top`."""
    rungs = [{"name": f"Rung {i}", "position": [0, 0.4 + 0.4 * i, 0], "components": [T.vis("box", [0.5, 0.05, 0.05], "#505458")]}
             for i in range(int((top - 0.4) / 0.4))]
    return {"name": name, "position": [x, 0, z], "children": [
        {"name": "Rail L", "position": [-0.27, top / 2, 0], "components": [T.vis("box", [0.06, top, 0.06], "#404448")]},
        {"name": "Rail R", "position": [0.27, top / 2, 0], "components": [T.vis("box", [0.06, top, 0.06], "#404448")]},
        *rungs]}


def hostage(name, look, pos, yaw):
    """A bound informant, an innocent to the rifle: hit anywhere on the one capsule."""
    ov = T.look_overrides(LOOKS[look])
    ov.update({"Body>tag": "floor1", "Head>tag": "floor1", "Head>active": False,
               "Body>CapsuleCollider.height": 1.96, "Body>CapsuleCollider.center": [0, 0.98, 0],
               ".>Behaviour_AI.can_run": False, ".>Behaviour_AI.can_getscared": False})
    return {"instance": "templates/person", "name": name, "tag": "floor1", "position": [pos[0], Y, pos[1]],
            "rotation": [0, yaw, 0], "override": ov,
            "children": [{"name": "Rope", "position": [0, 0.95, 0], "components": [T.vis("box", [0.5, 0.08, 0.4], "#B09060")]}]}


def gun_pair(prefix, color="#101010"):
    """A gunman's two rifles: "<prefix>1" slung across his chest, and "<prefix>2" raised at the player
    with its muzzle flashing, shown when he opens fire."""
    return [
        {"name": f"{prefix}1", "position": [0.04, 1.12, 0.24], "rotation": [-35, -55, 0],
         "components": [T.vis("box", [0.06, 0.09, 0.95], color, "gun")]},
        {"name": f"{prefix}2", "active": False, "position": [0.22, 1.38, 0.5],
         "components": [T.vis("box", [0.06, 0.09, 0.95], color, "gun")],
         "children": [{"name": "Muzzle Flash", "position": [0, 0.02, 0.55], "components": [
             {"type": "Visual", "shape": "sphere", "size": [0.28, 0.28, 0.4], "color": "#FFD27A"},
             {"type": "Effect", "kind": "muzzle_flash", "color": "#FFD27A", "duration": 0.15, "size": 0.6,
              "loop": True}]}]}]


def clock(name, delay, targets, calls, repeat=False):
    """Waits among the mission's live objects, so it starts when the briefing closes, then calls
    `calls` on `targets`; a repeating clock starts itself over and calls them again every `delay`."""
    if repeat:
        targets, calls = list(targets) + [name], list(calls) + ["RotationTween.play_forward"]
    return {"name": name, "active": False, "components": [
        {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, 0], "duration": delay,
         "on_finished_targets": targets, "on_finished_calls": calls}]}
