| What the GPU draws: the sky's colours, and the mountains, the crystal and the ship.

        .include "scene.inc"

        .global sky_colours, dither_matrix, mountains, mountains_end, crystal, ship

| A model is these two in a row. Its place is in pixels and its angles are in degrees.
        .macro  model mesh, materials, x, y, scale, yaw=0, roll=0, pitch=0
        .long   \mesh, \materials, 16 * (\x), 16 * (\y), \scale
        .long   (\yaw) * 65536 / 360, (\roll) * 65536 / 360, (\pitch) * 65536 / 360
        .endm

        .macro  light x, y, z, sheen_x, sheen_y
        .long   \x, \y, \z, \sheen_x, \sheen_y
        .endm

| The colours are the high bytes of CRY words, in hexadecimal.
        .macro  material darkest, brightest, colours:vararg
        .byte   \darkest, \brightest - \darkest
        .irp    colour, \colours
        .byte   0x\colour
        .endr
        .endm

| A mesh is written as: mesh, its vertices, faces, its faces, end_mesh. A vertex's name stands for its number.
        .macro  mesh name
        .balign 4
\name:  .long   (1f - . - 4) / 12
vertex_count = 0
        .endm

        .macro  vertex x, height, z, name
        .ifnb   \name
\name = vertex_count
        .endif
vertex_count = vertex_count + 1
        .long   \x, -(\height), \z
        .endm

        .macro  faces
1:
        .if     vertex_count > MOST_VERTICES
        .error  "The GPU has no room for so many vertices"
        .endif
        .endm

        .macro  face material, a, b, c, d
        .ifb    \d
        .long   3, \material * MATERIAL_BYTES, \a, \b, \c, \a
        .else
        .long   4, \material * MATERIAL_BYTES, \a, \b, \c, \d, \a
        .endif
        .endm

        .macro  end_mesh
        .long   0
        .endm

| A ring is vertices round the Y axis, running from left to right in front. These close a ring from above and from
| below, and join it to a lower one that is half a step further round.
        .macro  roof apex, ring, count
i = 0
        .rept   \count
        face    0, \apex, \ring+(i+1)%\count, \ring+i
i = i + 1
        .endr
        .endm

        .macro  keel apex, ring, count
i = 0
        .rept   \count
        face    0, \apex, \ring+i, \ring+(i+1)%\count
i = i + 1
        .endr
        .endm

        .macro  band upper, lower, count
i = 0
        .rept   \count
        face    0, \upper+i, \upper+(i+1)%\count, \lower+i
        face    0, \upper+(i+1)%\count, \lower+(i+1)%\count, \lower+i
i = i + 1
        .endr
        .endm

| For a mesh whose left half mirrors its right: these take the right one.
        .macro  vertex_pair x, height, z, name
        vertex  \x, \height, \z, \name
        vertex  -\x, \height, \z
        .endm

        .macro  face_pair material, a, b, c, d
        face    \material, \a, \b, \c, \d
        .ifb    \d
        face    \material, \c+1, \b+1, \a+1
        .else
        face    \material, \d+1, \c+1, \b+1, \a+1
        .endif
        .endm

        .text

| The sun from its top down, then the sky from the horizon up.
sky_colours:
        .word   0x98FF, 0x98FF, 0xA9FF, 0xA9FF, 0xB9FF, 0xB9FF, 0xC9FF, 0xC9FF
        .word   0xD8FF, 0xD8FF, 0xD8FF, 0xD7FF, 0xD7FF, 0xD7FC, 0xC7FA, 0xC7F8
        .word   0xC6F6, 0xC6F2, 0xC5EE, 0xC5EA, 0xB5E4, 0xB4DE, 0xB4D8, 0xA4D0
        .word   0xA3C8, 0xA3BE, 0x93B4, 0x93AA, 0x83A0, 0x7398, 0x7390, 0x638A
        .word   0x6382, 0x537C, 0x5376, 0x4370, 0x436A, 0x3364, 0x335E, 0x3358
        .word   0x2353, 0x234E, 0x2349, 0x2344, 0x2340, 0x133C, 0x1338, 0x1334
        .word   0x1331, 0x132E, 0x132B, 0x1328, 0x1326, 0x1324, 0x1322, 0x1320

dither_matrix:
        .byte    0,  8,  2, 10
        .byte   12,  4, 14,  6
        .byte    3, 11,  1,  9
        .byte   15,  7, 13,  5

far_rock:
        material 112, 200, 63,63,63,73,73,73,83,83,93,93,A3,A3,A3,B3,B3,B4
near_rock:
        material 48, 196, 23,23,33,33,33,43,43,53,53,63,73,83,93,A3,B3,B4
gem:
        material 84, 255, 22,23,14,15,16,17,18,19,2A,2A,3A,3A,4A,59,68,77

HULL = 0
TRIM = 1
GLASS = 2
FIRE = 3
ship_materials:
        material 24, 190, 23,23,23,24,24,24,24,25,25,35,35,35,45,46,56,56
        material 130, 255, 16,16,17,17,18,18,19,19,2A,2A,3A,3A,4A,4A,59,68
        material 130, 255, E4,E4,E5,E5,E6,E6,E7,E7,D8,D8,D9,D9,C9,B9,A9,98
        material 200, 200, 88,88,88,88,88,88,88,88,88,88,88,88,88,88,88,88

        mesh    peak_mesh
        vertex    4, 64,   0, summit
        vertex  -27, 39,  -6, shoulders
        vertex  -10, 36, -22
        vertex   12, 42, -15
        vertex   31, 31,   2
        vertex   13, 37,  21
        vertex  -14, 43,  14
        vertex  -44, 17, -28, slopes
        vertex    3, 20, -42
        vertex   42, 15, -27
        vertex   45, 21,  22
        vertex   -3, 16,  47
        vertex  -47, 22,  17
        vertex  -34,  0, -66, shore
        vertex   40,  0, -62
        vertex   88,  0,  -4
        vertex   38,  0,  66
        vertex  -42,  0,  63
        vertex  -90,  0,  -8
        faces
        roof    summit, shoulders, 6
        band    shoulders, slopes, 6
        band    slopes, shore, 6
        end_mesh

| An icosahedron, drawn out at two opposite corners.
        mesh    crystal_mesh
        vertex    0,  120,   0, upper_point
        vertex    0, -120,   0, lower_point
        vertex    0,   36, -72, upper_ring
        vertex   68,   36, -22
        vertex   42,   36,  58
        vertex  -42,   36,  58
        vertex  -68,   36, -22
        vertex   42,  -36, -58, lower_ring
        vertex   68,  -36,  22
        vertex    0,  -36,  72
        vertex  -68,  -36,  22
        vertex  -42,  -36, -58
        faces
        roof    upper_point, upper_ring, 5
        band    upper_ring, lower_ring, 5
        keel    lower_point, lower_ring, 5
        end_mesh

| The ship is only ever seen from behind and above, so it has no underside.
        mesh    ship_mesh
        vertex_pair  0,  0, 128, nose
        vertex_pair  0, 10,  72, canopy_front
        vertex_pair  0, 21,  26, canopy_top
        vertex_pair  9, 10,  24, canopy_side
        vertex_pair  0, 16,   0, canopy_back
        vertex_pair 14,  2,  72, wing_root
        vertex_pair 30,  2,  -6, wing_back
        vertex_pair 72, -3,  20, stripe_front
        vertex_pair 76, -3, -18, stripe_back
        vertex_pair 84, -4,   9, tip_front
        vertex_pair 88, -4, -22, tip_back
        vertex_pair 99, 24, -24, winglet
        vertex_pair  0, 11, -14, tail_top
        vertex_pair  0, -5, -14, tail_bottom
        vertex_pair 20,  6,  40, pod_front
        vertex_pair 20, 12, -16, pod_top
        vertex_pair 33,  2, -16, pod_outside
        vertex_pair 20, -8, -16, pod_bottom
        vertex_pair  7,  2, -16, pod_inside
        vertex_pair 20,  8, -17, jet_top
        vertex_pair 28,  2, -17, jet_outside
        vertex_pair 20, -4, -17, jet_bottom
        vertex_pair 12,  2, -17, jet_inside
        faces
        face_pair HULL, wing_root, stripe_front, stripe_back, wing_back
        face_pair TRIM, stripe_front, tip_front, tip_back, stripe_back
        face_pair TRIM, tip_front, winglet, tip_back
        face_pair TRIM, tip_back, winglet, tip_front
        face_pair HULL, nose, wing_root, canopy_front
        face_pair HULL, canopy_front, wing_root, canopy_side
        face_pair HULL, canopy_side, wing_root, wing_back
        face_pair HULL, canopy_side, wing_back, tail_top
        face_pair TRIM, canopy_back, canopy_side, tail_top
        face_pair GLASS, canopy_front, canopy_side, canopy_top
        face_pair GLASS, canopy_top, canopy_side, canopy_back
        face_pair HULL, tail_top, wing_back, tail_bottom
        face_pair HULL, pod_front, pod_top, pod_inside
        face_pair HULL, pod_front, pod_outside, pod_top
        face_pair HULL, pod_top, pod_outside, pod_bottom, pod_inside
        face_pair FIRE, jet_top, jet_outside, jet_bottom, jet_inside
        end_mesh

| From far to near, each lit from the sun's side.
mountains:
        model   peak_mesh, far_rock, 96, HORIZON, 140, yaw=70
        light   -150, 30, -20, 0, 70
        model   peak_mesh, far_rock, 146, HORIZON, 84, yaw=200
        light   -150, 30, -20, 0, 70
        model   peak_mesh, far_rock, 262, HORIZON, 136, yaw=130
        light   150, 30, -20, 0, 70
        model   peak_mesh, far_rock, 228, HORIZON, 70, yaw=310
        light   150, 30, -20, 0, 70
        model   peak_mesh, near_rock, 8, HORIZON, 270, yaw=10
        light   -170, 20, -30, 0, -12
        model   peak_mesh, near_rock, 66, HORIZON, 130, yaw=250
        light   -170, 20, -30, 0, -12
        model   peak_mesh, near_rock, 312, HORIZON, 232, yaw=170
        light   170, 20, -30, 0, -12
mountains_end:

| The 68000 moves these two.
        .data
        .balign 4
crystal:
        model   crystal_mesh, gem, 108, 104, 80, roll=14, pitch=6
        light   -130, 70, 20, 70, -70
ship:
        model   ship_mesh, ship_materials, SHIP_WIDTH/2, SCREEN_HEIGHT+SHIP_HEIGHT/2, 112, pitch=30
        light   -150, 50, -30, 0, -150
