"""Builds a mission template from its description in missions.py, checking the staging rules."""
import math

import templates as T
from missions import LOOKS, Y, CAR_LOOP, vantage_of
from world import blocked, yaw_to, pitch_down, dist, wrap

ROLE_TAG = {"target": "floor", "innocent": "floor1", "criminal": "Criminal"}
DEAD_KINDS = ("", "_forward", "_headshot")


def v3(p, y=Y):
    return [round(p[0], 3), round(y, 3), round(p[1], 3)]


def dead_variant_paths(look):
    return [f"templates/dead/{look}{k}" for k in DEAD_KINDS]


class Problems(list):
    def need(self, ok, msg):
        if not ok:
            self.append(msg)


def height(c):
    # Where the character's feet are: the pavement, or a roof the mission puts him on.
    return c.get("y", Y)


def character_points(c):
    # A character carried by a vehicle has a place of its own only once it runs off.
    if c.get("carried_by"):
        return list(c["path"])
    pts = list(c["path"]) if c["walk"] else [c["pos"]]
    if "start" in c:
        pts = [c["start"]] + pts
    # A target's flight on a give-away must stay in sight too.
    if not c["walk"] and c["role"] == "target":
        pts += list(c["path"])
    # Sample the legs of a walk so every place the target passes is checked.
    if c["walk"] and len(pts) == 2:
        a, b = pts
        pts = [(a[0] + (b[0] - a[0]) * t / 8, a[1] + (b[1] - a[1]) * t / 8) for t in range(9)]
    return pts


def build(m, problems):
    idx = m["index"]
    eye = vantage_of(m)
    focus = m["focus"]
    yaw = yaw_to(eye, (focus[0], 0, focus[1]))
    root_name = m.get("root_name", f"Level_{idx + 1:02d}")

    chars = m["characters"]
    ref = {c["name"]: (f"{c['carried_by']}/{c['name']}" if c.get("carried_by") else c["name"]) for c in chars}
    targets = [c for c in chars if c["role"] in ("target", "criminal")]
    innocents = [c for c in chars if c["role"] == "innocent"]

    # ---- staging checks ----
    for c in chars:
        for p in character_points(c):
            head = (p[0], height(c) + 1.77, p[1])
            body = (p[0], height(c) + 1.0, p[1])
            d = dist(eye, head)
            bearing = wrap(yaw_to(eye, head) - yaw)
            pitch = pitch_down(eye, body)
            where = f"mission {idx}: {c['name']} at {p}"
            if c in targets:
                problems.need(40 <= d <= 150, f"{where}: {d:.1f} units from the vantage")
                problems.need(m["minX"] + 3 <= bearing <= m["maxX"] - 3, f"{where}: bearing {bearing:.1f} outside the view limits")
                problems.need(pitch < 58, f"{where}: {pitch:.1f} degrees below the horizon")
                for pt in (head, body):
                    b = blocked(eye, pt)
                    problems.need(not b, f"{where}: line of sight blocked by {b}")
            else:
                problems.need(m["minX"] <= bearing <= m["maxX"], f"{where}: bearing {bearing:.1f} outside the view limits")

    # ---- objects ----
    waypoints = []
    people = []
    carried = {}
    for c in chars:
        tag = ROLE_TAG[c["role"]]
        look = LOOKS[c["look"]]
        ov = T.look_overrides(look)
        ov["Body>tag"] = tag
        ov["Head>tag"] = tag
        if c["role"] == "innocent":
            # Passers-by are hit anywhere on the one capsule: a box would count as a target's head.
            ov["Head>active"] = False
            ov["Body>CapsuleCollider.height"] = 1.96
            ov["Body>CapsuleCollider.center"] = [0, 0.98, 0]
        if c["role"] != "innocent" or c.get("mortal"):
            # A mortal innocent (a policeman the gunmen kill) falls as a body too.
            ov[".>DamageManager.deadbody"] = dead_variant_paths(c["look"])
        if c.get("innocent_until_script"):
            # Shown as a passer-by (a hit is an innocent's) until the mission's script makes him the target.
            tag = ROLE_TAG["innocent"]
            ov["Body>tag"] = tag
            ov["Head>tag"] = tag
            ov["Head>active"] = False
        point_names = []
        for i, p in enumerate(c["path"]):
            n = f"{c['name']} {i + 1}"
            # A man who starts up on a roof or a ladder walks his waypoints on the street.
            waypoints.append({"name": n, "position": v3(p, c.get("path_y", height(c)))})
            point_names.append(f"Waypoints/{n}")
        if point_names:
            ov[".>Behaviour_AI.points"] = point_names
        if c["walk"]:
            ov[".>Behaviour_AI.walk"] = True
            # A walker with a start of his own heads for the one spot of his circuit and stays there.
            start = c.get("start", c["path"][0])
            nxt = c["path"][1] if len(c["path"]) > 1 else c["path"][0]
            face = yaw_to((start[0], 0, start[1]), (nxt[0], 0, nxt[1]))
        else:
            start = c["pos"]
            face = c["yaw"]
        if c["role"] == "criminal":
            ov[".>Behaviour_AI.can_shoot"] = True
        # What the mission adds to this one character: overrides of its parts, objects it carries.
        ov.update(c.get("override", {}))
        obj = {"instance": "templates/person", "name": c["name"], "tag": tag,
               "position": v3(start, height(c)), "rotation": [0, round(face, 2), 0], "override": ov}
        if c.get("children"):
            obj["children"] = list(c["children"])
        if idx == 0 and c["role"] == "innocent":
            # The first mission fails at once when a first-time player kills a passer-by.
            obj.setdefault("components", []).append({"type": "FailDueToInnocentKill"})
        if c.get("innocent_until_script"):
            obj["tag"] = tag
            obj.setdefault("components", []).extend([{"type": "FailDueToInnocentKill"},
                                                     {"type": "DecreaseCounter", "enabled": False}])
        elif c["counted"] or c["role"] == "target":
            obj.setdefault("components", []).append({"type": "DecreaseCounter"})
        # What a mission adds to one person: its watchers, sensors and tweens.
        if c.get("components"):
            obj.setdefault("components", []).extend(c["components"])
        if c.get("children"):
            obj["children"] = c["children"]
        if not c.get("active", True):
            # Shown later by the mission's script.
            obj["active"] = False
        if c.get("carried_by"):
            carried.setdefault(c["carried_by"], []).append(obj)
        else:
            people.append(obj)

    cars = []
    if m["cars"]:
        for i, p in enumerate(CAR_LOOP):
            waypoints.append({"name": f"Lane {i + 1}", "position": v3(p, 0.02)})
    waypoints.extend({"name": n, "position": v3(p, y)} for n, p, y in m.get("waypoints", []))
    for car in m["cars"]:
        # Place the car a fraction of the way round its loop, heading for the next corner.
        legs = [(CAR_LOOP[i], CAR_LOOP[(i + 1) % 4]) for i in range(4)]
        lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in legs]
        s = car["start"] * sum(lengths)
        leg = 0
        while s > lengths[leg]:
            s -= lengths[leg]
            leg += 1
        a, b = legs[leg]
        t = s / lengths[leg]
        pos = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        cars.append({"instance": "templates/car", "name": car["name"], "position": v3(pos, 0.02),
                     "rotation": [0, round(yaw_to((a[0], 0, a[1]), (b[0], 0, b[1])), 2), 0],
                     "override": {"Chassis>Visual.color": car["color"],
                                  ".>Behaviour_AI.points": [f"Waypoints/Lane {i + 1}" for i in range(4)],
                                  ".>Behaviour_AI.destPoint": (leg + 1) % 4}})

    objects = [dict(o) for o in m.get("objects", [])]
    for carrier, kids in carried.items():
        holder = next((o for o in objects if o.get("name") == carrier), None)
        problems.need(holder is not None, f"mission {idx}: {carrier}, who carries people, is not among its objects")
        if holder is not None:
            holder["children"] = list(holder.get("children", [])) + kids

    # Briefing camera: starts high between the vantage and the action, ends beside child 1.
    start = (eye[0] + (focus[0] - eye[0]) * 0.3, eye[1] + 6, eye[2] + (focus[1] - eye[2]) * 0.3)
    # The camera looks at the main target where the briefing's freeze catches him, two seconds in; a
    # mission whose target is a vehicle names the spot and its height.
    main = targets[0] if targets else {"walk": False, "pos": m["briefing_focus"], "y": m.get("briefing_height", Y)}
    if main["walk"]:
        a, b = (main["start"], main["path"][0]) if "start" in main else (main["path"][0], main["path"][1])
        leg = math.hypot(b[0] - a[0], b[1] - a[1])
        t = min(1.0, 3.0 / leg)
        centre = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    else:
        centre = main["pos"]
    if "briefing_focus" in m:
        centre = m["briefing_focus"]
    elif len(targets) > 2:
        centre = focus

    # Vehicles the mission halts and starts again: frozen with the briefing like everyone.
    vehicles = m.get("enemy_vehicle", [])
    # Enemies the statement does not ask for (a target's lookouts) carry no target marker: the marked
    # ones come first in `humans`, whose first entries lend their markers to the indicators.
    marked = [c for c in targets if not c.get("unmarked")]
    unmarked = [c for c in targets if c.get("unmarked")]
    rules = {"type": "mission_initial_work",
             "humans": [ref[c["name"]] for c in marked + unmarked] + [c["name"] for c in innocents] +
                       [c["name"] for c in m["cars"]] + vehicles,
             "indicator_bool": True, "indicator": [None] * len(marked),
             "cars": [c["name"] for c in m["cars"]], "pedestrians": [c["name"] for c in innocents],
             "enemy": [ref[c["name"]] for c in targets], "all_humans": [ref[c["name"]] for c in chars]}
    if vehicles:
        rules["enemy_vehicle"] = list(vehicles)
    # Hostages: innocents to the shot, passive enemies to the mission (they die on a give-away).
    hostages = [c["name"] for c in chars if c.get("passive")]
    if hostages:
        rules["pasive_enemy"] = hostages
    # Props and watchers that wait, hidden, until the briefing closes and the mission goes live.
    if m.get("live_objects"):
        rules["objects_of_levels"] = m["live_objects"]
    rules.update(m["rules"])

    # The mission's own event scripts: each goes on the template root, or on the named character.
    root_components = [rules]
    for script in m.get("scripts", []):
        comp = {"type": script["type"], **script.get("fields", {})}
        on = script.get("on")
        if on is None:
            root_components.append(comp)
            continue
        holder = next((o for o in people if o["name"] == on), None)
        problems.need(holder is not None, f"mission {idx}: script {script['type']} on {on}, who is not in the mission")
        if holder is not None:
            holder.setdefault("components", []).append(comp)

    shots = [{"target": s["target"], "part": s["part"], **({"wait": s["wait"]} if "wait" in s else {})}
             for s in m["shots"]]
    for s in shots:
        problems.need(any(ref[c["name"]] == s["target"] for c in targets) or s["target"] in m.get("solution_props", []),
                      f"mission {idx}: solution shot at {s['target']}")

    return {
        "root": {
            "name": root_name,
            "comment": m["notes"],
            "components": root_components,
            "children": [
                {"name": "BriefingCamStart", "position": [round(x, 2) for x in start]},
                # It faces away from the vantage, or the way the mission turns it (a split-screen briefing
                # shows one half of its view).
                {"name": "BriefingCamTarget", "position": v3(centre, height(main) - Y + 1.3),
                 "rotation": [0, round(m.get("briefing_yaw", yaw_to(eye, (centre[0], 0, centre[1]))), 2), 0]},
                {"name": "PlayerPoint", "position": list(eye), "rotation": [0, round(yaw, 2), 0]},
                {"name": "Waypoints", "children": waypoints},
                *people,
                *cars,
                *objects,
            ],
        },
        "solution": {"shots": shots, "notes": m["notes"]},
    }


def player_pose(m):
    eye = vantage_of(m)
    return list(eye), round(yaw_to(eye, (m["focus"][0], 0, m["focus"][1])), 2)
