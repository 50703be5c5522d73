# A new user of the no-tax edition, with an empty data folder: the explanation pages and back (twice),
# the name registered, the Save dialog cancelled, a counter file created (empty, whatever the name box
# holds), its replacement declined, an empty journal file created, the support menu with its four
# pages, and the end button.
click Form1.Option2
click Form1.Command1
click Form18.Command1
show forms
show messages
echo -- explanation pages
click Form13.Command4
show forms
show Form14.Command1
show Form14.Label3
show Form14.Label4
show Form14.Label1
show Form14.Label2
show Form14.Label5
click Form14.Command1
show forms
show Form15.Command1
show Form15.Label6
show Form15.Label7
show Form15.Label1
show Form15.Label2
show Form15.Label4
click Form15.Command1
show forms
click Form13.Command4
expect forms Form14
click Form14.Command1
expect forms Form15
click Form15.Command1
expect forms Form13
echo -- settings
click Form13.Command1
show forms
type Form4.Text1 山田　太郎
click Form4.Command4
answer save cancel
click Form4.Command1
show messages
echo the counter file, made with the box holding 1: it is created empty
type Form4.Text1 1
answer save data/data03no.txt
click Form4.Command1
show messages
echo made again: the replacement is declined
type Form4.Text1 9
answer save data/data03no.txt
answer confirm no
click Form4.Command1
show messages
echo an empty journal file, made with the box emptied
type Form4.Text1
answer save data/data03ca.txt
click Form4.Command1
show messages
type Form4.Text1 山田　太郎
click Form4.Command3
show forms
expect Form4.Text1 山田　太郎
echo -- support menu
click Form13.Command5
show forms
show Form39.Label1
show Form39.Command1
show Form39.Command2
show Form39.Command3
show Form39.Command4
show Form39.Text1
show Form39.Command5
show Form39.Command6
click Form39.Command1
show forms
show Form40.RichTextBox1
click Form40.Command1
show forms
click Form39.Command2
show forms
show Form41.RichTextBox1
click Form41.Command1
click Form39.Command3
show forms
show Form42.RichTextBox1
click Form42.Command1
click Form39.Command4
show forms
show Form43.RichTextBox1
click Form43.Command1
show forms
click Form39.Command6
show forms
show messages
click Form13.Command7
echo not reached: the program has ended
