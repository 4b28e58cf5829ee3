"""Writes the mission scene, the shared templates and the mission templates under assets/
(or under the folder given with --out)."""
import argparse
import os
import sys

import jsonfmt
import templates as T
import scene
import mission_gen
import menu
import splash
import ads_objects
import menu_armory
import atmosphere
import world
import stages_menu
import stages_main
import workshop_front
import workshop_missions
import workshop_scene
from missions import MISSIONS, LOOKS

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def out(rel, data):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    jsonfmt.write(path, data)


def write_workshop(dead_looks):
    """The workshop scheme's mission scene and its 22 mission templates; their people fall as
    dressed dead bodies too."""
    problems = mission_gen.Problems()
    main_scene = workshop_scene.main_scene()
    main_scene["objects"].append(ads_objects.ads_manager())
    out("scenes/main_scene.json", main_scene)
    out("templates/kit_bullet.json", workshop_scene.kit_bullet())
    for m in workshop_missions.MISSIONS:
        out(f"workshop/w{m['number']:02d}.json", workshop_missions.build(m, problems))
    dead_looks.update(workshop_missions.looks_used())
    return problems


def main(argv=None):
    global ASSETS
    args = argparse.ArgumentParser(description=__doc__)
    args.add_argument("--out", metavar="DIR", default=ASSETS, help="folder to write into (default: assets/)")
    ASSETS = args.parse_args(argv).out
    build_list = [{"name": "Splash", "file": "scenes/splash.json"},
                  {"name": "Menu Scene", "file": "scenes/menu.json"},
                  {"name": "MyLevels", "file": "scenes/mission.json"},
                  {"name": "main_scene", "file": "scenes/main_scene.json"},
                  {"name": workshop_front.MENU_SCENE, "file": "scenes/workshop_menu.json"},
                  {"name": workshop_front.RIFLES_SCENE, "file": "scenes/workshop_rifles.json"},
                  {"name": "menu", "file": "scenes/stage_menu.json"},
                  {"name": "Loading", "file": "scenes/stage_loading.json"},
                  {"name": "main", "file": "scenes/stages_main.json"}]
    out("build.json", {"scenes": build_list})
    # The ads manager lives across scenes and a second one removes itself: each scene brings one, so
    # that whichever scene the game starts in has it.
    splash_scene = splash.splash_scene()
    splash_scene["objects"].append(ads_objects.ads_manager())
    out("scenes/splash.json", splash_scene)
    menu_scene = menu.menu_scene()
    menu_scene["objects"].append(ads_objects.ads_manager())
    out("scenes/menu.json", menu_scene)
    mission = scene.mission_scene()
    mission["objects"] += [ads_objects.ads_manager(), ads_objects.mission_analytics()]
    out("scenes/mission.json", mission)
    # The timed stages' picker and loader; the loader hands over by build index.
    stage_menu = stages_menu.menu_scene()
    stage_menu["objects"].append(ads_objects.ads_manager())
    out("scenes/stage_menu.json", stage_menu)
    target = [s["name"] for s in build_list].index(stages_menu.LOADING_TARGET)
    stage_loading = stages_menu.loading_scene(target)
    stage_loading["objects"].append(ads_objects.ads_manager())
    out("scenes/stage_loading.json", stage_loading)
    out("scenes/workshop_menu.json", workshop_front.workshop_menu_scene())
    out("scenes/workshop_rifles.json", workshop_front.rifles_scene())
    stages = stages_main.stages_main_scene()
    stages["objects"].append(ads_objects.ads_manager())
    out("scenes/stages_main.json", stages)
    out("templates/stage_bullet.json", stages_main.stage_bullet())
    for rel, data in stages_main.templates().items():
        out(rel, data)

    out("templates/person.json", T.person())
    out("templates/dead_person.json", T.dead_body("back"))
    out("templates/dead_person_forward.json", T.dead_body("forward"))
    out("templates/dead_person_headshot.json", T.dead_body("headshot"))
    out("templates/car.json", T.car())
    out("templates/sport_bike.json", T.sport_bike())
    out("templates/helicopter.json", T.helicopter())
    out("templates/helicopter_wreck.json", T.helicopter_wreck())
    out("templates/bullet.json", T.bullet())
    out("templates/tracer.json", T.tracer())
    out("templates/guard_bullet.json", T.guard_bullet())
    out("templates/shell.json", T.shell())
    out("templates/click_sound.json", T.click_sound())
    for rel, data in menu_armory.templates().items():
        out(rel, data)

    problems = mission_gen.Problems()
    built = {}
    dead_looks = set()
    street_spots, _ = world.people_spots(MISSIONS)
    for m in MISSIONS:
        built[m["index"]] = mission_gen.build(m, problems)
        look = atmosphere.component(m["index"])
        if look:
            built[m["index"]]["root"].setdefault("components", []).append(look)
        corner = world.mission_corner(m, street_spots)
        if corner:
            built[m["index"]]["root"].setdefault("children", []).append(corner)
        for c in m["characters"]:
            if c["role"] != "innocent" or c.get("mortal"):
                dead_looks.add(c["look"])
    problems += write_workshop(dead_looks)
    for look in sorted(dead_looks):
        for base, suffix in (("dead_person", ""), ("dead_person_forward", "_forward"), ("dead_person_headshot", "_headshot")):
            name = "Dead " + look.replace("_", " ").title() + suffix.replace("_", " ").title()
            out(f"templates/dead/{look}{suffix}.json", T.dead_body_variant(base, name, LOOKS[look]))
    for i in range(49):
        if i in built:
            out(f"missions/m{i:02d}.json", built[i])
        else:
            out(f"missions/m{i:02d}.json", {"placeholder": True, "root": {"name": f"Level_{i + 1:02d}"}})
    for p in problems:
        print("staging:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
