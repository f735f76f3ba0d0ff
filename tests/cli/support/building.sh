# A building of $ROOMS rooms (default 1000) over ten floors with 19 external
# walls each, as an interchange file: building FILE NAME, NAME naming the
# version in the building and room names.
building() {
    awk -v rooms="${ROOMS:-1000}" -v name="$2" 'BEGIN {
        printf "{\"system\": {\"City\": \"北京\", \"BuildingName\": \"%s\", \"TotalArea\": 5000, ", name
        printf "\"FloorHeight\": 3, \"FloorCount\": 10, \"SafetyFactor\": 1},\n \"surfaces\": [\n"
        for (r = 0; r < rooms; r++) {
            no = 1000 * (1 + r % 10) + 1 + int(r / 10)
            printf "%s{\"RoomNo\": %d, \"FaceNo\": 0, \"RoomName\": \"%s%d\", \"Width\": 4, \"Height\": 3, ", (r ? ",\n" : ""), no, name, r
            printf "\"K\": 5, \"K1\": 26, \"K2\": 60, \"K3\": 30}"
            for (s = 0; s < 19; s++)
                printf ",\n{\"RoomNo\": %d, \"FaceNo\": 1, \"Width\": %d, \"Height\": 3, \"K\": 1.5, \"Direction\": \"西\", \"Type1\": \"Ⅱ\"}", no, 1 + s
        }
        printf "]}\n"
    }' > "$1"
}
