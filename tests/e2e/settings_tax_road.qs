# A new user of the tax edition, with an empty data folder: rates that are no number or negative are
# refused and write nothing, usable rates are stored as typed; the explanation pages and back; the
# name registered; a counter file created (empty, whatever the name box holds) and then replaced
# after a yes; the end button.
click Form1.Option2
click Form1.Command1
click Form18.Command2
show forms
expect Form19.Text1 
expect Form19.Text2 
echo -- rates refused
click Form19.Command2
type Form19.Text1 abc
click Form19.Command2
type Form19.Text1 -1
click Form19.Command2
type Form19.Text1 １０
click Form19.Command2
type Form19.Text2 8%
click Form19.Command7
show messages
expect Form19.Text2 8%
echo -- rates registered as typed
type Form19.Text1 10
click Form19.Command2
type Form19.Text2 8
click Form19.Command7
show messages
echo -- explanation pages
click Form19.Command3
show forms
show Form20.Command1
show Form20.Label3
show Form20.Label4
show Form20.Label1
show Form20.Label2
show Form20.Label5
click Form20.Command1
show forms
show Form21.Command1
show Form21.Label6
show Form21.Label1
show Form21.Label2
show Form21.Label4
show Form21.Label5
click Form21.Command1
show forms
expect Form19.Text1 10
echo -- settings
click Form19.Command4
show forms
type Form22.Text1 山田　花子
click Form22.Command4
type Form22.Text1 0
answer save data/data03no2.txt
click Form22.Command1
type Form22.Text1 1
answer save data/data03no2.txt
answer confirm yes
click Form22.Command1
show messages
type Form22.Text1 山田　花子
click Form22.Command3
show forms
click Form19.Command1
echo not reached: the program has ended
