"""The eighteen films: sixteen walks between scenes, the waking-up film and the closing shot.

kind "turn": one move inside a room (`turn` forces the way round, `look` glances aside in the
middle, degrees); kind "door": walk to the door hotspot `door` of the leaving scene, then settle
into the arriving camera (`enter` is the yaw it turns in from); kind "about": turn round on the
spot (`turn`), or `out` degrees (left positive) while taking `step` metres, then walk into the
arriving camera from `back` metres behind it, turning in from `enter` degrees. `frames` at 24 fps,
one more than a multiple of four, so that drafts keeping every fourth frame end on the last one.
"""

FILMS = {
    "living-kitchen_sink": dict(kind="door", frm="living", to="kitchen_sink", door="door_kitchen", frames=57, enter=-25.0, back=0.6),
    "kitchen_sink-kitchen_stove": dict(kind="turn", frm="kitchen_sink", to="kitchen_stove", frames=49),
    "kitchen_stove-kitchen_fridge": dict(kind="turn", frm="kitchen_stove", to="kitchen_fridge", frames=53),
    "kitchen_fridge-kitchen_stove": dict(kind="turn", frm="kitchen_fridge", to="kitchen_stove", frames=53),
    "kitchen_stove-kitchen_sink": dict(kind="turn", frm="kitchen_stove", to="kitchen_sink", frames=49),
    # the pantry's shelves stand a pace behind the sink's standpoint, unlit from there: step away
    # from them and turn towards the window, not all the way round onto them
    "kitchen_sink-living": dict(kind="about", frm="kitchen_sink", to="living", out=120.0, step=0.3, frames=57, back=0.9, dining_end=True),
    "kitchen_fridge-kitchen_pantry": dict(kind="turn", frm="kitchen_fridge", to="kitchen_pantry", frames=49, look=-28.0),
    "kitchen_pantry-kitchen_fridge": dict(kind="turn", frm="kitchen_pantry", to="kitchen_fridge", frames=49, look=28.0),
    "kitchen_pantry-kitchen_dining": dict(kind="turn", frm="kitchen_pantry", to="kitchen_dining", frames=57),
    "kitchen_dining-kitchen_pantry": dict(kind="turn", frm="kitchen_dining", to="kitchen_pantry", frames=57),
    # the coats hang on the corridor's right-hand wall, in the same model: one turn and a few steps
    "hall_coats-hall_corridor": dict(kind="turn", frm="hall_coats", to="hall_corridor", frames=49),
    "hall_corridor-hall_coats": dict(kind="turn", frm="hall_corridor", to="hall_coats", frames=49),
    "living-hall_coats": dict(kind="door", frm="living", to="hall_coats", door="door_hall", frames=57, enter=30.0, back=0.15),
    # the living room's door is at the hallway's south end, on the right of the coats
    "hall_coats-living": dict(kind="about", frm="hall_coats", to="living", out=-90.0, step=0.2, frames=57, back=0.9),
    "hall_corridor-bedroom": dict(kind="door", frm="hall_corridor", to="bedroom", door="door_bedroom", frames=61, enter=-30.0, back=0.2),
    "bedroom-hall_corridor": dict(kind="about", frm="bedroom", to="hall_corridor", turn="left", frames=57, back=0.8, enter=15.0),
    "wake_up": dict(kind="wake", frm="living", frames=97),
    # the case closes only after the scissors and the garnet have been taken: the closing shot
    # leaves them out and starts from the still of the sideboard without them
    "ending": dict(kind="ending", frm="hall_sideboard", frames=121, hide=["scissors", "earring_real"],
                   still="overlays/sideboard_no_scissors_earring"),
}
